/*
 * Splits rich text into tags and runs of letters. Callers loop on `TakeMarkupToken`, which
 * shortens their view until it is empty. `Source` points into the caller's text, so that text must
 * outlive the token.
 */
#include "engine/core/markup.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace Engine {
namespace {

std::optional<MarkupToken> ReadTag(std::string_view text) {
    using Kind = MarkupToken::Kind;
    // A tag has to close within 24 characters, brackets included; a longer one counts as letters.
    // The lowered copy lets tags and colour names match in either case.
    std::array<char, 24> lowered{};
    const size_t close = text.substr(0, lowered.size()).find('>');
    if (text.front() != '<' || close == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view source = text.substr(0, close + 1);
    std::ranges::transform(source, lowered.begin(), [](unsigned char letter) { return std::tolower(letter); });
    const std::string_view tag{lowered.data() + 1, close - 1};
    const std::string_view value = tag.substr(tag.find('=') + 1);

    if (tag == "b" || tag == "/b") {
        return MarkupToken{tag == "b" ? Kind::BoldOn : Kind::BoldOff, source};
    }
    if (tag == "/color") {
        return MarkupToken{Kind::ColorOff, source};
    }
    if (tag.starts_with("color=")) {
        return MarkupToken{Kind::ColorOn, source, Color::FromName(value)};
    }
    if (tag.starts_with("sprite=")) {
        MarkupToken token{Kind::Sprite, source};
        // The result is not checked: a value without a leading number leaves the index at 0.
        std::from_chars(value.data(), value.data() + value.size(), token.SpriteIndex);
        return token;
    }
    return std::nullopt;
}

} // namespace

MarkupToken TakeMarkupToken(std::string_view& text) {
    // Searching from 1 takes at least one character even when the front `<` opens no tag, so loops
    // always advance. `<3 <b>hi` gives `<3 `, `<b>` and `hi`.
    const MarkupToken token = ReadTag(text).value_or(MarkupToken{.Source = text.substr(0, text.find('<', 1))});
    text.remove_prefix(token.Source.size());
    return token;
}

std::string WithoutMarkup(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        if (const MarkupToken token = TakeMarkupToken(text); token.Type == MarkupToken::Kind::Letters) {
            plain += token.Source;
        }
    }
    return plain;
}

} // namespace Engine
