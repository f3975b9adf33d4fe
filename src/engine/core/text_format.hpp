#pragma once

#include "engine/core/facility.hpp"
#include "engine/core/named_enum.hpp"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

/// The marks that numbers are written with.
struct NumberMarks {
    std::string Decimal = ".";
    std::string Group = ",";
};

class Culture : public Facility<Culture> {
public:
    explicit Culture(NumberMarks marks) : Marks(std::move(marks)) {}

    NumberMarks Marks;
};

/// A value for a placeholder. A float stays a float, so that 0.1f reads "0.1".
struct FormatArgument {
    FormatArgument(float number) : Value(number) {}
    FormatArgument(double number) : Value(number) {}
    FormatArgument(std::integral auto number) : Value(static_cast<int64_t>(number)) {}
    FormatArgument(bool flag) : Value(flag ? "True" : "False") {}
    FormatArgument(NamedEnum auto value) : Value(ToString(value)) {}
    FormatArgument(const char* text) : Value(text) {}
    FormatArgument(std::string_view text) : Value(std::string{text}) {}
    FormatArgument(std::string text) : Value(std::move(text)) {}

    std::variant<float, double, int64_t, std::string> Value;
};

/// Writes a number. The pattern is empty (the shortest form that reads back), "N" and a count of decimals (thousands
/// grouped), or zeros such as "0.00" with any text around them. Halves round away from zero.
std::string FormatNumber(const FormatArgument& number, std::string_view pattern);

/// Fills placeholders such as `{0}` and `{1:0.00}`. Braces that name no argument stay as they are.
std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments);

template <class... Arguments>
std::string FormatText(std::string_view format, const Arguments&... arguments) {
    return FormatList(format, std::array<FormatArgument, sizeof...(Arguments)>{FormatArgument(arguments)...});
}

} // namespace Engine
