/*
 * Lays out marked-up text when it is first needed and paints it in passes. LaidOut compares the
 * present conditions with those of the last layout and works again only if they differ, shrinking
 * the text until it fits. _layout and _shownSize are caches that hold good only after that call,
 * so the methods that read them make it first. Typing changes only the share of letters shown, so
 * it costs no new layout.
 */
#include "engine/widgets/label.hpp"

#include "engine/render/font.hpp"
#include "engine/widgets/painter.hpp"
#include "engine/widgets/widgets.hpp"

#include <limits>
#include <span>

namespace Engine {
namespace {

constexpr float kShrinkStep = 0.95f;

/// In ems. A rectangle that was fitted to its text must not then find it too wide by a rounding error.
constexpr float kTolerance = 0.01f;

} // namespace

void Label::SetText(std::string_view text) {
    // The typing must end before the share is set, or its tween would go on overwriting it. This
    // happens for an unchanged text too.
    _typing.Kill();
    _typedShare = 1.0f;
    if (text != _text) {
        _text = text;
        // The text is not among the conditions, so a new one has to drop the layout by hand.
        _laidOutFor.reset();
        FitRectToText();
    }
}

void Label::OnEnable() {
    FitRectToText();
}

void Label::FitRectToText() {
    if (FitWidth) {
        Area().SetSize({LaidOut().Size().x * FontSize, Area().Height()});
    }
}

size_t Label::ShownLetters() const {
    // Rounds down: 10 letters at a share of 0.55 show 5, and the last appears only at 1.
    return static_cast<size_t>(static_cast<float>(LaidOut().Letters().size()) * _typedShare);
}

bool Label::IsClipped() const {
    const TextLayout& layout = LaidOut();
    return !layout.Letters().empty() && Overflows(_laidOutFor->Room);
}

float Label::ShownFontSize() const {
    LaidOut();
    return _shownSize;
}

Rect Label::TextArea() const {
    const Vec2 size = LaidOut().Size() * ShownFontSize();
    // Puts the aligned point of the text on the aligned point of the rectangle: text 40 wide in a
    // width of 100, aligned to 1, starts at 60.
    const Vec2 start = Area().LocalRect().At(Align.Center()) - size * Align.Center();
    return {start, start + size};
}

bool Label::Overflows(const Vec2& room) const {
    const Vec2 needed = (_layout.Size() - kTolerance) * _shownSize;
    return (needed.x > room.x && !FitWidth) || needed.y > room.y;
}

Label::Conditions Label::CurrentConditions() const {
    // Below 1 the text is drawn smaller and stays inside anyway, and a scale of 0 would leave no room at all.
    const Vec2 growth = FitsScaled ? glm::max(Vec2{Owner().LocalScale()}, Vec2{1.0f}) : Vec2{1.0f};
    // At a scale of 1.25 a room 200 wide counts as 160 and a smallest size of 20 as 16, which the
    // scale brings back to 20.
    return {Area().Size() / growth, FontSize, MinFontSize / glm::min(growth.x, growth.y), Bold, Wrap};
}

const TextLayout& Label::LaidOut() const {
    const Conditions conditions = CurrentConditions();
    if (_laidOutFor != conditions) {
        const float floor = conditions.MinFontSize;
        _layout.Read(_text, Bold);
        // From 24 with a floor of 20 the sizes tried are 24, 22.8, 21.66, about 20.58 and 20. A
        // FontSize already at or below the floor is used as it is.
        for (_shownSize = FontSize;; _shownSize = glm::max(_shownSize * kShrinkStep, floor)) {
            // Lines are broken anew at each size, because a smaller em makes the same room wider
            // in ems.
            _layout.Break(Wrap ? conditions.Room.x / _shownSize : std::numeric_limits<float>::infinity());
            if (floor <= 0.0f || _shownSize <= floor || !Overflows(conditions.Room)) {
                break;
            }
        }
        _laidOutFor = conditions;
    }
    return _layout;
}

void Label::Paint(Painter& painter) const {
    const std::span letters = std::span{LaidOut().Letters()}.first(ShownLetters());
    const Rect room = Area().LocalRect();
    const Vec2 align = Align.Center();
    const float em = _shownSize;
    // A single line aligned to the top, at 1, has its middle half an em below the upper edge; at
    // 0.5 it sits on the middle of the room.
    const float firstMiddle = room.At(align).y + (_layout.Size().y * (1.0f - align.y) - 0.5f) * em;

    // Capitals and sprites are centred on the middle of their line.
    const auto middleLeftOf = [&](const TextLayout::Letter& letter) {
        return Vec2{room.At(align).x + (letter.X - _layout.LineWidths()[letter.Line] * align.x) * em,
                    firstMiddle - static_cast<float>(letter.Line) * TextLayout::kLineHeight * em};
    };
    const auto paintLetters = [&](float drop, float outline, const auto& colorOf) {
        for (const TextLayout::Letter& letter : letters) {
            if (letter.Code > ' ') {
                Font& font = Widgets::Typeface(letter.IsBold);
                const Vec2 pen = middleLeftOf(letter) - Vec2{0.0f, (font.CapitalHeight() * 0.5f + drop) * em};
                painter.DrawLetter(font, letter.Code, pen, em, outline, colorOf(letter));
            }
        }
    };

    // The square keeps a fading letter from turning dark as its outline shows through.
    const auto dark = [this](const auto&) { return OutlineColor.WithAlpha(OutlineColor.A * Color.A * Color.A); };
    // Each pass covers all letters before the next begins, so no shadow or outline falls on a
    // neighbour's face.
    if (Shadow > 0.0f) {
        paintLetters(Shadow, Outline, dark);
    }
    if (Outline > 0.0f) {
        paintLetters(0.0f, Outline, dark);
    }
    paintLetters(0.0f, 0.0f, [this](const TextLayout::Letter& letter) {
        return letter.Tint ? letter.Tint->WithAlpha(letter.Tint->A * Color.A) : Color;
    });

    for (const TextLayout::Letter& letter : letters) {
        // A letter without a sprite gives -1, which turns into a huge size_t and fails the bounds
        // check.
        if (const auto index = static_cast<size_t>(letter.SpriteIndex.value_or(-1));
            index < Sprites.size() && Sprites[index]) {
            const Vec2 center = middleLeftOf(letter) + Vec2{letter.Advance * em * 0.5f, 0.0f};
            const float reach = TextLayout::kSpriteSize * em * 0.5f;
            painter.DrawSprite(*Sprites[index], {center - reach, center + reach}, Engine::Color{}.WithAlpha(Color.A));
        }
    }
}

Tween TweenAlpha(Label& label, float goal, float seconds) {
    return Tweens::To(
        label, [&label] { return label.Color.A; }, [&label](float alpha) { label.Color.A = alpha; }, goal, seconds);
}

Tween TypeOn(Label& label, std::string_view text, float seconds) {
    label.SetText(text);
    // Must follow SetText, which sets the share to 1. Zero here hides the text until the tween
    // moves it.
    label._typedShare = 0.0f;
    const auto reveal = [&label](float share) { label._typedShare = Clamp01(share); };
    // The tween is kept so that a later SetText can end it.
    return label._typing = Tweens::Between(label, 0.0f, 1.0f, seconds, reveal).WithEase(Ease::Linear);
}

} // namespace Engine
