/*
 * Turns markup into a flat list of styled letters and then gives each its line and place. `Read`
 * decodes the text and sets the advances, `Break` finds the line ends, and `EndLine` writes the
 * positions. `Break` may run again with another width without a new `Read`, but `Size` needs at
 * least one `Break` before it.
 */
#include "engine/widgets/text_layout.hpp"

#include "engine/core/markup.hpp"
#include "engine/render/font.hpp"
#include "engine/widgets/widgets.hpp"

#include <algorithm>
#include <bit>

namespace Engine {
namespace {

constexpr float kSpriteAdvance = TextLayout::kSpriteSize + 0.12f;

/// Takes one letter off the front of a text that is not empty. Broken UTF-8 gives question marks.
char32_t TakeLetter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    // Leading one bits give the length of a sequence: none for ASCII, one for a stray continuation
    // byte, two to four for a valid start.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    char32_t code = lead & (0x7FU >> length);
    int taken = 1;
    // Stops before a byte that does not continue the sequence, leaving it to start the next
    // letter. The bytes C3 A9 give 3 << 6 | 0x29, which is E9.
    for (; taken < length && !text.empty() && std::countl_one(static_cast<uint8_t>(text.front())) == 1; ++taken) {
        code = code << 6U | (text.front() & 0x3FU);
        text.remove_prefix(1);
    }
    return taken == length && length >= 2 && length <= 4 ? code : '?';
}

} // namespace

void TextLayout::Read(std::string_view markup, bool isBold) {
    using Kind = MarkupToken::Kind;
    _letters.clear();
    std::vector<std::optional<Color>> outerTints;
    Letter style{.IsBold = isBold};
    while (!markup.empty()) {
        MarkupToken token = TakeMarkupToken(markup);
        switch (token.Type) {
        case Kind::Letters:
            while (!token.Source.empty()) {
                Letter& letter = _letters.emplace_back(style);
                letter.Code = TakeLetter(token.Source);
                // Control characters such as line feeds stay in the list but take no room.
                letter.Advance = letter.Code < ' ' ? 0.0f : Widgets::Typeface(style.IsBold).Advance(letter.Code);
            }
            break;
        // Does not take over the current tint or weight.
        case Kind::Sprite: _letters.push_back({.SpriteIndex = token.SpriteIndex, .Advance = kSpriteAdvance}); break;
        case Kind::BoldOn: style.IsBold = true; break;
        // Bold does not nest: one end tag returns to the base weight, whereas colours go back to
        // the enclosing one.
        case Kind::BoldOff: style.IsBold = isBold; break;
        case Kind::ColorOn: outerTints.push_back(std::exchange(style.Tint, token.Tint)); break;
        case Kind::ColorOff:
            if (!outerTints.empty()) {
                style.Tint = outerTints.back();
                outerTints.pop_back();
            }
            break;
        }
    }
}

// With advances of 1 and a width of 5, "aaa bbb" overflows at the second b. The first line ends
// after the blank, and the new one starts with the 2 already measured for its word.
void TextLayout::Break(float maxWidth) {
    _lineWidths.clear();
    size_t first = 0;
    size_t word = 0;
    float lineWidth = 0.0f;
    float wordWidth = 0.0f;
    for (size_t index = 0; index < _letters.size(); ++index) {
        const Letter& letter = _letters[index];
        lineWidth += letter.Advance;
        wordWidth += letter.Advance;
        const bool isBlank = letter.Code == ' ' || letter.Code == '\n';
        if (isBlank) {
            word = index + 1;
            wordWidth = 0.0f;
        }
        // Blanks may hang over the edge. A word alone on its line is never split, however wide.
        if (letter.Code == '\n' || (!isBlank && lineWidth > maxWidth && word > first)) {
            EndLine(std::exchange(first, word), word);
            lineWidth = wordWidth;
        }
    }
    // Runs for an empty text too, so there is always a line for `Size` to measure.
    EndLine(first, _letters.size());
}

void TextLayout::EndLine(size_t first, size_t end) {
    float pen = 0.0f;
    float width = 0.0f; // Trailing blanks do not count.
    for (size_t index = first; index < end; ++index) {
        Letter& letter = _letters[index];
        letter.X = pen;
        letter.Line = _lineWidths.size();
        pen += letter.Advance;
        // Sprites have code 0 and must be asked for separately to count.
        width = letter.Code > ' ' || letter.SpriteIndex ? pen : width;
    }
    _lineWidths.push_back(width);
}

Vec2 TextLayout::Size() const {
    // Three lines are 1 + 2 * 1.2 = 3.4 high.
    return {std::ranges::max(_lineWidths), 1.0f + static_cast<float>(_lineWidths.size() - 1) * kLineHeight};
}

} // namespace Engine
