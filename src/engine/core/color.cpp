/*
 * Reads colours from text and blends them. A name that is not in the table is tried as hex digits,
 * and `Parse` hands a single word to the same hex reader. Unreadable text comes back empty from
 * the `From` functions, while `Parse` throws.
 */
#include "engine/core/color.hpp"

#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace Engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    uint32_t bits = 0;
    const char* last = text.data() + text.size();
    // The size test leaves six or eight digits, which always fit 32 bits, so stopping early can
    // only mean a character that is no hex digit.
    if (std::from_chars(text.data() + 1, last, bits, 16).ptr != last) {
        return std::nullopt;
    }
    if (text.size() == 7) {
        // Makes room for an opaque alpha, so both forms share one layout: `#336699` becomes
        // 0x336699FF, and red is 0x33 / 255 = 0.2.
        bits = bits << 8 | 0xFF;
    }
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255.0f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::optional<Color> Color::FromName(std::string_view text) {
    static constexpr std::pair<std::string_view, Color> kNamed[] = {
        {"white", {1, 1, 1}},        {"red", {1, 0.2f, 0.2f}},       {"green", {0.2f, 0.8f, 0.2f}},
        {"yellow", {1, 0.9f, 0.1f}}, {"purple", {0.7f, 0.3f, 0.9f}},
    };
    for (const auto& [name, color] : kNamed) {
        if (name == text) {
            return color;
        }
    }
    return FromHex(text);
}

Color Mix(const Color& from, const Color& to, float share) {
    const Vec4 mixed = glm::mix(from.ToVec4(), to.ToVec4(), share);
    return {mixed.r, mixed.g, mixed.b, mixed.a};
}

void Parse(Words words, Color& value) {
    if (words.size() == 3 || words.size() == 4) {
        value = {ParseFloat(words[0]), ParseFloat(words[1]), ParseFloat(words[2]),
                 words.size() == 4 ? ParseFloat(words[3]) : 1.0f};
    } else if (const auto color = words.size() == 1 ? Color::FromHex(words[0]) : std::nullopt) {
        value = *color;
    } else {
        throw std::invalid_argument(R"(expected a colour, "#RRGGBB" in quotes or [r, g, b])");
    }
}

} // namespace Engine
