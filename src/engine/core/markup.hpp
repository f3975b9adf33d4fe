#pragma once

#include "engine/core/color.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// One piece of rich text: a run of letters or a tag. Tags are `<color=...>`, `<b>`, their closing forms and
/// `<sprite=N>`, in either case; any other `<` is a letter.
struct MarkupToken {
    enum class Kind { Letters, ColorOn, ColorOff, BoldOn, BoldOff, Sprite };

    Kind Type = Kind::Letters;
    std::string_view Source;   ///< The piece as it was written.
    std::optional<Color> Tint; ///< For `ColorOn`; empty when the colour is unknown.
    int SpriteIndex = 0;
};

/// Takes the next token off the front of a text that is not empty.
MarkupToken TakeMarkupToken(std::string_view& text);

std::string WithoutMarkup(std::string_view text);

} // namespace Engine
