#pragma once

#include "engine/widgets/widget.hpp"

namespace Engine {

/// Fades its object and everything below it, or takes them out of the pointer's reach.
class CanvasGroup final : public Widget {
public:
    float Alpha = 1.0f;

    /// When false, taps pass through as if none of it were there.
    bool TakesTaps = true;

    void Describe(WidgetEntry& entry) override {
        entry.Context.Alpha *= Clamp01(Alpha);
        entry.Context.TakesTaps = entry.Context.TakesTaps && TakesTaps;
    }

    FIELDS(Alpha, TakesTaps)
};

} // namespace Engine
