/*
 * Turns numbers into short display text and back. Format divides by 1000 until the rounded value
 * fits and appends the matching entry of the suffix table; ReadFormatted finds the suffix in the
 * same table and multiplies by that power, so the order of the entries ties the two together. The
 * other functions write a duration as clock time and pull the first number out of a text.
 */
#include "game/utility/formatting.hpp"

#include "engine/core/text_format.hpp"
#include "engine/core/words.hpp"
#include "game/utility/numbers.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace Client::Utility {
namespace {

/// Entry i stands for 1000 to the power i.
constexpr std::array<std::string_view, 23> shortNotation{"",   "k",  "M",  "B",  "T",  "Qa", "Qi", "Sx",
                                                         "Sp", "Oc", "No", "Dc", "U",  "D",  "a",  "j",
                                                         "aa", "jj", "!",  "!!", "ss", "dd", "nn"};

std::string_view FormatForThreeDigits(double scaled) {
    // Counts the whole digits: 1.5 has one and gets two decimals, 12.3 has two and gets one, 123
    // has three and gets none.
    const size_t digits = FormatNumber(std::trunc(scaled), "0").size();
    return digits >= 3 && digits <= 5 ? "N0" : digits == 2 ? "N1" : "N2";
}

} // namespace

std::string Format(double target, std::string_view lowDecimalFormat, int maxValue, int minValue,
                   bool isIgnoreLowDecWhenLessThanMinValue, bool isAuto) {
    if (!std::isfinite(target)) {
        return {};
    }
    // Compares the signed value, so with the default limits a negative number always ends here and
    // is not shortened.
    if (target < maxValue) {
        const bool isWhole = isIgnoreLowDecWhenLessThanMinValue && target != 0.0 && std::abs(target) < minValue;
        return FormatNumber(target, isWhole ? "N0" : lowDecimalFormat);
    }
    for (size_t suffix = 1; suffix < shortNotation.size(); ++suffix) {
        target /= 1000.0;
        // Judged by the rounded value, so that 999,500 reads 1.00M and not 1,000k.
        if (std::nearbyint(static_cast<float>(target)) < static_cast<float>(minValue)) {
            return FormatNumber(target, isAuto ? FormatForThreeDigits(target) : lowDecimalFormat)
                .append(shortNotation[suffix]);
        }
    }
    return {};
}

std::optional<double> ReadFormatted(std::string_view text) {
    const NumberMarks marks = Culture::Exists() ? Culture::Get().Marks : NumberMarks{};
    std::string plain;
    while (!text.empty()) {
        // Group marks are dropped and the decimal mark becomes a dot, because from_chars reads
        // only the dot.
        if (!marks.Group.empty() && text.starts_with(marks.Group)) {
            text.remove_prefix(marks.Group.size());
        } else if (!marks.Decimal.empty() && text.starts_with(marks.Decimal)) {
            plain += '.';
            text.remove_prefix(marks.Decimal.size());
        } else {
            plain += text.front();
            text.remove_prefix(1);
        }
    }
    constexpr double kLargest = std::numeric_limits<double>::max();
    double number = 0.0;
    const char* const end = plain.data() + plain.size();
    const auto [numberEnd, error] = std::from_chars(plain.data(), end, number);
    // Whatever from_chars leaves over is the suffix and must match an entry exactly: in 1.23M the
    // M is entry 2, so the factor is 1000 to the power 2.
    const auto suffix = std::ranges::find(shortNotation, std::string_view{numberEnd, end});
    if ((error != std::errc{} && error != std::errc::result_out_of_range) || suffix == shortNotation.end()) {
        return std::nullopt;
    }
    if (error == std::errc::result_out_of_range) {
        // Rounded for the eye, the largest amounts are written a little beyond the largest double.
        const std::string_view digits{plain.data(), numberEnd};
        const size_t exponent = digits.find_first_of("eE");
        // from_chars reports overflow and underflow alike and leaves the number untouched, so the
        // sign of the exponent tells a tiny value, read as 0, from a huge one.
        const bool isTiny = exponent != std::string_view::npos && digits.substr(exponent + 1).starts_with('-');
        number = isTiny ? 0.0 : digits.starts_with('-') ? -kLargest : kLargest;
    }
    return std::clamp(number * std::pow(1000.0, static_cast<double>(suffix - shortNotation.begin())), -kLargest,
                      kLargest);
}

std::string ConvertToTime(float seconds) {
    constexpr int kMinute = 60;
    constexpr int kHour = 60 * kMinute;
    const int whole = std::max(0, TruncateToInt(seconds));
    // For 3725 seconds, 3725 % 3600 / 60 gives 2 minutes and 3725 % 60 gives 5 seconds; with the
    // hour in front it reads 1:02:05.
    const std::string withinHour = FormatText("{0:00}:{1:00}", whole % kHour / kMinute, whole % kMinute);
    return whole >= kHour ? FormatText("{0}:{1}", whole / kHour, withinHour) : withinHour;
}

int GetNumberFromString(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789";
    // Without a digit the search gives npos; capped at the size, it empties the text instead of
    // overrunning it.
    text.remove_prefix(std::min(text.find_first_of(kDigits), text.size()));
    return ParseInteger(text.substr(0, text.find_first_not_of(kDigits)));
}

} // namespace Client::Utility
