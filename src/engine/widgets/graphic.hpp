#pragma once

#include "engine/core/color.hpp"
#include "engine/widgets/widget.hpp"

namespace Engine {

class Painter;

/// A widget that is drawn. An object shows one at most.
class Graphic : public Widget {
public:
    Engine::Color Color;

    virtual void Paint(Painter& painter) const = 0;
    virtual bool SwallowsTaps() const { return false; }
    void Describe(WidgetEntry& entry) override { entry.Drawn = this; }

    FIELDS(Color)
};

} // namespace Engine
