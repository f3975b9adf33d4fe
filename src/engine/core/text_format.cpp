/*
 * Turns numbers and text into display strings, working on decimal digits instead of binary values.
 * `FormatList` walks the format and hands each braced part to `FillPlaceholder`, which picks the
 * argument and passes whatever follows the colon to `FormatNumber` as the pattern. There the
 * number becomes plain text, is split into `Digits`, rounded if the pattern asks for it, and
 * written with the marks of the `Culture`, or the default marks if none exists.
 */
#include "engine/core/text_format.hpp"

#include <algorithm>
#include <charconv>
#include <optional>

namespace Engine {
namespace {

/// A number as its decimal digits. Rounding these, and not the binary value, takes 2.675 to 2.68 as a reader expects.
struct Digits {
    bool IsNegative = false;
    std::string Whole;
    std::string Fraction;

    /// Copies only the decimals that are kept: a running counter has too many to fit in a string without allocating.
    void SetRounded(std::string_view fraction, size_t decimals) {
        // Only the first dropped digit decides. The carry then runs leftwards through the decimals
        // and on into the whole part: 9.96 at one decimal turns "9" into "0", then the whole "9"
        // into "0", and the leading "1" added below gives 10.0.
        bool carry = fraction.size() > decimals && fraction[decimals] >= '5';
        Fraction = fraction.substr(0, decimals);
        // Pads a short fraction, so 2.5 at two decimals gets "50".
        Fraction.resize(decimals, '0');
        for (std::string* part : {&Fraction, &Whole}) {
            for (auto digit = part->rbegin(); carry && digit != part->rend(); ++digit) {
                carry = *digit == '9';
                *digit = carry ? '0' : static_cast<char>(*digit + 1);
            }
        }
        if (carry) {
            Whole.insert(0, 1, '1');
        }
    }

    std::string Write(const NumberMarks& marks, bool isGrouped) const {
        // A number that rounds to nothing loses its sign: -0.001 at two decimals reads "0.00".
        const bool isZero = (Whole + Fraction).find_first_not_of('0') == std::string::npos;
        std::string text = IsNegative && !isZero ? "-" : "";
        for (size_t index = 0; index < Whole.size(); ++index) {
            // Counts the digits still to come, so 1234567 gets a mark before index 1 (six left)
            // and index 4 (three left).
            if (isGrouped && index > 0 && (Whole.size() - index) % 3 == 0) {
                text += marks.Group;
            }
            text += Whole[index];
        }
        return Fraction.empty() ? text : text + marks.Decimal + Fraction;
    }
};

/// Room for the longest double without an exponent.
using NumberText = std::array<char, 400>;

// The result points into `text` or into the argument itself, so both must outlive it.
std::string_view PlainText(const FormatArgument& argument, NumberText& text) {
    return std::visit(
        [&text]<class T>(const T& value) -> std::string_view {
            if constexpr (std::is_floating_point_v<T>) {
                // Without a precision, `to_chars` writes the fewest digits that read back as the
                // same value of this type.
                return {text.data(), std::to_chars(text.begin(), text.end(), value, std::chars_format::fixed).ptr};
            } else if constexpr (std::is_integral_v<T>) {
                return {text.data(), std::to_chars(text.begin(), text.end(), value).ptr};
            } else {
                return value;
            }
        },
        argument.Value);
}

std::optional<std::string> FillPlaceholder(std::string_view inside, std::span<const FormatArgument> arguments) {
    const std::string_view number = inside.substr(0, inside.find(':'));
    size_t index = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), index);
    // The whole index must be digits, so `{}`, `{x}` and `{1x}` are refused, as is an index past
    // the last argument.
    if (error != std::errc{} || end != number.data() + number.size() || index >= arguments.size()) {
        return std::nullopt;
    }
    return FormatNumber(arguments[index], inside.substr(std::min(number.size() + 1, inside.size())));
}

} // namespace

std::string FormatNumber(const FormatArgument& number, std::string_view pattern) {
    NumberText room{};
    const std::string_view plain = PlainText(number, room);
    if (std::holds_alternative<std::string>(number.Value) || plain.find_first_of("in") != std::string::npos) {
        return std::string{plain}; // Text, "inf" or "nan".
    }
    const bool isNegative = plain.starts_with('-');
    const size_t point = std::min(plain.find('.'), plain.size());
    const std::string_view fraction = plain.substr(std::min(point + 1, plain.size()));
    // `isNegative` counts as 0 or 1 here and skips the minus sign, which `Digits` keeps apart.
    Digits digits{isNegative, std::string{plain.substr(isNegative, point - isNegative)}};
    const NumberMarks marks = Culture::Exists() ? Culture::Get().Marks : NumberMarks{};

    if (pattern.size() == 2 && pattern[0] == 'N') {
        digits.SetRounded(fraction, static_cast<size_t>(std::clamp(pattern[1] - '0', 0, 9)));
        return digits.Write(marks, true);
    }
    const size_t first = pattern.find('0');
    if (first == std::string_view::npos) {
        digits.Fraction = fraction;
        return digits.Write(marks, false);
    }
    // For "0.00" this leaves one whole zero and two decimals. For "000" there is no point, so both
    // limits fall back to the length: no decimals, and 7 is padded to "007".
    const std::string_view zeros = pattern.substr(first, pattern.rfind('0') - first + 1);
    const size_t wholeZeros = std::min(zeros.find('.'), zeros.size());
    digits.SetRounded(fraction, zeros.size() - std::min(wholeZeros + 1, zeros.size()));
    digits.Whole.insert(0, wholeZeros - std::min(wholeZeros, digits.Whole.size()), '0');
    return std::string{pattern.substr(0, first)}
        .append(digits.Write(marks, false))
        .append(pattern.substr(first + zeros.size()));
}

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string text;
    while (!format.empty()) {
        // A brace that cannot be filled is copied alone and the scan resumes right behind it, so
        // "{{0}" writes a brace and then the argument. Filled text is not scanned again.
        const size_t close = format.front() == '{' ? format.find('}') : std::string_view::npos;
        const auto filled =
            close == std::string_view::npos ? std::nullopt : FillPlaceholder(format.substr(1, close - 1), arguments);
        text += filled ? std::string_view{*filled} : format.substr(0, 1);
        format.remove_prefix(filled ? close + 1 : 1);
    }
    return text;
}

} // namespace Engine
