#pragma once

#include "engine/async/tween.hpp"
#include "engine/core/asset.hpp"
#include "engine/core/named_enum.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"
#include "engine/widgets/graphic.hpp"

namespace Engine {

/// `Contain` and `Cover` keep the sprite's shape; `Tile` repeats it sideways at the rectangle's height.
NAMED_ENUM(ImageFit, Contain, Cover, Stretch, Tile);

/// From the left, from the bottom, or clockwise from the top.
NAMED_ENUM(ImageFill, Horizontal, Vertical, Radial);

/// A tinted sprite, or without one a plain rectangle.
class Image final : public Graphic {
public:
    Asset<Engine::Sprite> Sprite;
    ImageFit Fit = ImageFit::Contain;

    /// Above 0, a border this wide in the sprite's units keeps its shape while the middle stretches.
    float Slice = 0.0f;
    float SliceScale = 1.0f; ///< Canvas units per unit of that border.

    ImageFill Fill = ImageFill::Horizontal;
    float FillAmount = 1.0f; ///< The share that is drawn.
    float LeastFill = 0.0f;  ///< Drawn even when it is empty, so that its colour shows.

    /// Optional. Its float "_EffectAmount" takes the image from full colour at 0 to grey at 1.
    Asset<Engine::Material> Material;

    /// Swallows taps on its rectangle, however transparent it is: a cover or a backdrop.
    bool BlocksTaps = false;

    void Paint(Painter& painter) const override;
    bool SwallowsTaps() const override { return BlocksTaps; }

    FIELDS_AFTER(Graphic, Sprite, Fit, Slice, SliceScale, Fill, FillAmount, LeastFill, Material, BlocksTaps)
};

/// The tween's target is the image.
Tween TweenFill(Image& image, float goal, float seconds);

} // namespace Engine
