#pragma once

#include "game/utility/namespaces.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace Client::Utility {

/// Short notation: 999, 1.50k, 12.3M. With `isAuto` a shortened number gets the decimals that make three digits. A
/// number beyond the last suffix, or one that is not finite, gives no text.
std::string Format(double target, std::string_view lowDecimalFormat = "N0", int maxValue = 1000, int minValue = 1000,
                   bool isIgnoreLowDecWhenLessThanMinValue = false, bool isAuto = true);

/// Reads back a number written by `Format` or as plain digits, to the precision that it shows: "1.23M" gives 1,230,000.
/// Nothing for any other text.
std::optional<double> ReadFormatted(std::string_view text);

/// "01:05", or "1:23:45" from an hour on.
std::string ConvertToTime(float seconds);

/// The first run of digits. Throws when there is none.
int GetNumberFromString(std::string_view text);

} // namespace Client::Utility
