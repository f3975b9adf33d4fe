#pragma once

#include "engine/widgets/widget.hpp"

namespace Engine {

/// A widget that takes the pointer anywhere in its rectangle. Points are in screen pixels.
class Control : public Widget {
public:
    virtual void OnPress(const Vec2& /*point*/) {}
    virtual void OnDrag(const Vec2& /*point*/) {}

    /// Ends every press. `isTap` is false when the pointer let go elsewhere, or the press was taken away.
    virtual void OnRelease(bool /*isTap*/) {}

    /// Whether a drag that starts here stays here, and does not go to a scroll view around it.
    virtual bool KeepsDrags() const { return false; }

    void Describe(WidgetEntry& entry) override { entry.Handler = this; }
};

} // namespace Engine
