#pragma once

#include "engine/core/rect.hpp"

#include <optional>

namespace Engine {

class Control;
class Graphic;

/// What an object takes over from those above it, and hands on to those below.
struct WidgetContext {
    int SortingOrder = 0;
    float Alpha = 1.0f;
    float Brightness = 1.0f;
    float Greyness = 0.0f;
    bool TakesTaps = true;
    std::optional<Rect> Clip; ///< In screen pixels.
};

/// One object as drawing and tapping see it.
struct WidgetEntry {
    WidgetContext Context;
    const Graphic* Drawn = nullptr;
    Control* Handler = nullptr;
    size_t Arrival = 0; ///< Its place in hierarchy order.
};

} // namespace Engine
