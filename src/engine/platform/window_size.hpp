#pragma once

#include "engine/core/math.hpp"

namespace Engine {

/// The largest window of the layout's shape whose frame, decorations included, fits the part of the display that
/// windows may use. Sizes are in the display's points; the result is at least one point each way.
glm::ivec2 FirstWindowSize(const glm::ivec2& usable, const glm::ivec2& decorations = {});

} // namespace Engine
