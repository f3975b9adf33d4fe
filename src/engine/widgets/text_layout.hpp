#pragma once

#include "engine/core/color.hpp"

#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

/// Rich text broken into lines. Lengths are in ems, so that one layout serves every font size.
class TextLayout {
public:
    static constexpr float kLineHeight = 1.2f;
    static constexpr float kSpriteSize = 1.1f;

    struct Letter {
        char32_t Code = 0;
        std::optional<int> SpriteIndex;
        std::optional<Color> Tint;
        bool IsBold = false;
        float Advance = 0.0f;
        float X = 0.0f; ///< From the start of its line.
        size_t Line = 0;
    };

    /// Takes the letters of a UTF-8 text; `Break` then places them.
    void Read(std::string_view markup, bool isBold);

    /// Starts a new line at each line feed, and at the last blank before a line grows too wide.
    void Break(float maxWidth);

    const std::vector<Letter>& Letters() const { return _letters; }
    const std::vector<float>& LineWidths() const { return _lineWidths; }

    /// Without the spacing above the first line and below the last.
    Vec2 Size() const;

private:
    void EndLine(size_t first, size_t end);

    std::vector<Letter> _letters;
    std::vector<float> _lineWidths;
};

} // namespace Engine
