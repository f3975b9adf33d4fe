/*
 * Paints a sprite or a plain rectangle, cut down to the filled share. Paint works out the share
 * and sets a mask of half planes, then PaintWhole draws the full area under it, so filling
 * uncovers the picture and does not squeeze it. A missing sprite is settled first, then a sliced
 * border, and only then does Fit count.
 */
#include "engine/widgets/image.hpp"

#include "engine/widgets/painter.hpp"

#include <array>

namespace Engine {
namespace {

/// Draws the corners at their own size, and stretches the sides and the middle between them.
void PaintSliced(Painter& painter, const Image& image, const Rect& area) {
    // The border never exceeds half the shorter side, or opposite corners would overlap: a border
    // of 20 in an area of 100 by 30 becomes 15.
    const float border = glm::min(image.Slice * image.SliceScale, glm::min(area.Size().x, area.Size().y) * 0.5f);
    const Vec2 spriteSize = image.Sprite->Size();
    // Asks for the height the whole sprite has at the border's scale: 64 units high with a Slice
    // of 16 drawn at 8 makes 32.
    const Patch& patch = painter.PatchOf(*image.Sprite, spriteSize.y * border / image.Slice);
    const Vec2 share = image.Slice / spriteSize;
    const std::array edges{area.Min, area.Min + border, area.Max - border, area.Max};
    const std::array cuts{Vec2{0.0f}, share, 1.0f - share, Vec2{1.0f}};
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            painter.DrawPatch(patch.Part(cell(cuts)), cell(edges), image.Color);
        }
    }
}

void PaintTiled(Painter& painter, const Image& image, const Rect& area) {
    const Patch& patch = painter.PatchOf(*image.Sprite, area.Size().y);
    // The width of one tile at the area's height. The lower limit of 1 bounds the number of tiles
    // for a very narrow sprite.
    const float step = glm::max(area.Size().y * image.Sprite->Size().x / image.Sprite->Size().y, 1.0f);
    const auto count = static_cast<int>(glm::ceil(area.Size().x / step));
    for (int tile = 0; tile < count; ++tile) {
        const float left = area.Min.x + step * static_cast<float>(tile);
        // The last tile is cut, not squeezed: a 40 by 20 sprite in an area of 90 by 10 has a step
        // of 20, so the fifth tile is 10 wide and shows half the sprite.
        const float width = glm::min(step, area.Max.x - left);
        painter.DrawPatch(patch.Part({{}, {width / step, 1.0f}}), {{left, area.Min.y}, {left + width, area.Max.y}},
                          image.Color);
    }
}

void PaintWhole(Painter& painter, const Image& image, const Rect& area) {
    if (!image.Sprite) {
        painter.DrawPlain(area, image.Color);
        return;
    }
    if (image.Slice > 0.0f) {
        PaintSliced(painter, image, area);
        return;
    }
    const Sprite& sprite = *image.Sprite;
    const Vec2 scales = area.Size() / sprite.Size();
    switch (image.Fit) {
    case ImageFit::Contain: painter.DrawSprite(sprite, area, image.Color); break;
    case ImageFit::Tile: PaintTiled(painter, image, area); break;
    case ImageFit::Stretch:
        painter.DrawPatch(painter.PatchOf(sprite, sprite.Size().y * glm::min(scales.x, scales.y)), area, image.Color);
        break;
    case ImageFit::Cover: {
        const float scale = glm::max(scales.x, scales.y);
        // Half the visible part, in shares of the sprite. A square sprite in an area of 200 by 100
        // has scales 2 and 1, so reach is {0.5, 0.25} and the middle half of its height shows.
        const Vec2 reach = scales / scale * 0.5f;
        painter.DrawPatch(painter.PatchOf(sprite, sprite.Size().y * scale).Part({0.5f - reach, 0.5f + reach}), area,
                          image.Color);
        break;
    }
    }
}

} // namespace

void Image::Paint(Painter& painter) const {
    const Rect area = Area().LocalRect();
    const float share = Clamp01(glm::max(FillAmount, LeastFill));
    if (area.IsEmpty() || share == 0.0f) {
        return;
    }
    if (Material) {
        painter.Grey(Material->GetFloat("_EffectAmount"));
    }

    const auto paintWithin = [&](std::initializer_list<HalfPlane> sides) {
        painter.SetMask({sides.begin(), sides.size()});
        PaintWhole(painter, *this, area);
    };
    if (share == 1.0f) {
        paintWithin({});
    } else if (Fill == ImageFill::Radial) {
        const float angle = glm::radians(360.0f * share);
        const HalfPlane rightHalf{area.Center(), {1.0f, 0.0f}};
        const HalfPlane leftHalf{area.Center(), {-1.0f, 0.0f}};
        // Each half plane keeps the side its normal points to. At a share of 0.25 the angle is 90
        // degrees and the normal {0, 1}, which leaves the upper right quarter.
        const HalfPlane behindHand{area.Center(), {-glm::cos(angle), glm::sin(angle)}};
        // Planes in one mask only cut each other down, so they cannot shape more than half a turn.
        // Beyond that the right half is drawn whole, and the left half up to the hand in a second
        // pass.
        if (share > 0.5f) {
            paintWithin({rightHalf});
        }
        paintWithin({share > 0.5f ? leftHalf : rightHalf, behindHand});
    } else {
        // Only the coordinate along the normal matters, so the same share can serve for both axes.
        paintWithin({{area.At(Vec2{share}), Fill == ImageFill::Horizontal ? Vec2{-1.0f, 0.0f} : Vec2{0.0f, -1.0f}}});
    }
}

// Moves FillAmount alone; a goal below LeastFill still leaves LeastFill drawn.
Tween TweenFill(Image& image, float goal, float seconds) {
    return Tweens::To(
        image, [&image] { return image.FillAmount; }, [&image](float amount) { image.FillAmount = amount; }, goal,
        seconds);
}

} // namespace Engine
