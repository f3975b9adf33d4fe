#pragma once

#include "engine/core/words.hpp"

#include <optional>
#include <string_view>

namespace Engine {

/// Channels from 0 to 1, as shown on screen, with straight alpha.
struct Color {
    float R = 1.0f;
    float G = 1.0f;
    float B = 1.0f;
    float A = 1.0f;

    /// "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> FromHex(std::string_view text);

    /// A few plain names such as "red", or what `FromHex` takes.
    static std::optional<Color> FromName(std::string_view text);

    constexpr Vec4 ToVec4() const { return {R, G, B, A}; }
    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

    friend constexpr bool operator==(const Color&, const Color&) = default;
    friend constexpr Color operator*(const Color& a, const Color& b) {
        return {a.R * b.R, a.G * b.G, a.B * b.B, a.A * b.A};
    }
};

Color Mix(const Color& from, const Color& to, float share);

/// "#RRGGBB", "#RRGGBBAA", `[r, g, b]` or `[r, g, b, a]`.
void Parse(Words words, Color& value);

} // namespace Engine
