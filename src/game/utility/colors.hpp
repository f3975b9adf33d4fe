/*
 * Shared colour constants, given as red, green, blue and alpha from 0 to 1.
 */
#pragma once

#include "engine/core/color.hpp"
#include "game/utility/namespaces.hpp"

namespace Client::Utility {

inline constexpr Color enabledColor{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color disabledColor{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color halfAlpha{1.0f, 1.0f, 1.0f, 0.5f};
inline constexpr Color exploredAlpha{1.0f, 1.0f, 1.0f, 0.75f};
// Keeps white at zero alpha, unlike disabledColor, so blending towards enabledColor changes the
// opacity alone.
inline constexpr Color zeroAlpha{1.0f, 1.0f, 1.0f, 0.0f};
inline constexpr Color critColor{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color greenColor{0.15f, 1.0f, 0.15f, 1.0f};
inline constexpr Color critColorAlpha{1.0f, 0.0f, 0.0f, 0.0f};

} // namespace Client::Utility
