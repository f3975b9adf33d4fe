#pragma once

#include "engine/scene/component.hpp"

namespace Engine {

/// Fades its object and everything below it, or takes them out of the pointer's reach.
class CanvasGroup final : public Component {
public:
    float Alpha = 1.0f;

    /// When false, taps pass through as if none of it were there.
    bool TakesTaps = true;

    FIELDS(Alpha, TakesTaps)
};

} // namespace Engine
