#pragma once

#include "engine/async/tween.hpp"
#include "engine/core/asset.hpp"
#include "engine/core/rect.hpp"
#include "engine/render/sprite.hpp"
#include "engine/widgets/graphic.hpp"
#include "engine/widgets/text_layout.hpp"

#include <string>
#include <vector>

namespace Engine {

/// UTF-8 text with `<color>`, `<b>` and `<sprite=N>` markup.
class Label final : public Graphic {
public:
    float FontSize = 24.0f; ///< The em, in canvas units.

    /// Text that does not fit shrinks, down to this size. 0 never shrinks.
    float MinFontSize = 0.0f;
    bool Bold = true;
    bool Wrap = false;
    Anchoring Align;

    /// Makes the rectangle as wide as the text, for a label in a row.
    bool FitWidth = false;

    /// Counts a scale of its own object above 1 in the shrinking, so that text which pulses about the middle of the
    /// rectangle stays within it, and is still drawn no smaller than `MinFontSize`.
    bool FitsScaled = false;

    float Outline = 0.0f;                            ///< Its thickness, in ems.
    float Shadow = 0.0f;                             ///< How far it drops, in ems.
    Engine::Color OutlineColor{0.07f, 0.07f, 0.09f}; ///< The shadow's too.

    /// What `<sprite=N>` shows.
    std::vector<Asset<Sprite>> Sprites;

    /// The whole text with its markup, also while it is being typed.
    const std::string& Text() const { return _text; }

    /// Ends any typing.
    void SetText(std::string_view text);

    /// How many letters and sprites are visible.
    size_t ShownLetters() const;

    /// Whether the text reaches beyond the rectangle, even after shrinking.
    bool IsClipped() const;

    /// The em that the text is laid out at after shrinking, in the object's own units.
    float ShownFontSize() const;

    /// The box of the laid-out lines, in the object's own space: as wide as the widest line, and an em high for each
    /// line, without the spacing above the first and below the last.
    Rect TextArea() const;

    void OnEnable() override;
    void Paint(Painter& painter) const override;

private:
    friend Tween TypeOn(Label& label, std::string_view text, float seconds);

    /// What a layout depends on, besides the text.
    struct Conditions {
        Vec2 Room; ///< Less a growth of its own, as is the smallest size.
        float FontSize;
        float MinFontSize;
        bool Bold;
        bool Wrap;
        bool operator==(const Conditions&) const = default;
    };

    const TextLayout& LaidOut() const;
    Conditions CurrentConditions() const;
    bool Overflows(const Vec2& room) const;
    void FitRectToText();

    std::string _text;
    float _typedShare = 1.0f;
    Tween _typing;

    mutable TextLayout _layout;
    mutable std::optional<Conditions> _laidOutFor;
    mutable float _shownSize = 0.0f;

    FIELDS_AFTER(Graphic, _text, FontSize, MinFontSize, Bold, Wrap, Align, FitWidth, FitsScaled, Outline, Shadow,
                 OutlineColor, Sprites)
};

/// The target of both tweens is the label.
Tween TweenAlpha(Label& label, float goal, float seconds);

/// Sets the text and reveals it at an even pace, each letter in its final place.
Tween TypeOn(Label& label, std::string_view text, float seconds);

} // namespace Engine
