#pragma once

#include "engine/core/color.hpp"
#include "engine/render/drawable.hpp"

namespace Engine {

/// While enabled, draws a rim around the meshes of its object and of all below it.
class Outline final : public Drawable {
public:
    Engine::Color Color;
    float Width = 0.06f; ///< In world units.

    void Submit(DrawList& list) override;

    FIELDS(Color, Width)

private:
    void SubmitBelow(const SceneObject& object, DrawList& list) const;
};

} // namespace Engine
