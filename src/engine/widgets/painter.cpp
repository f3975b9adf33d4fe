/*
 * Turns the sprites, letters and plain rectangles of one graphic into tinted polygons for the quad
 * batch. The drawing methods pick a patch from the atlas, rasterised for the size in pixels at
 * which it will show, and a rectangle in the graphic's own space. Both go to `Emit`, which cuts
 * the rectangle by the mask and hands the vertices on in clip space. The mask and greyness affect
 * only what is drawn after they are set.
 */
#include "engine/widgets/painter.hpp"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

/// From this many pixels on, a plain rectangle is worth a draw call of its own with the cheaper shader.
constexpr float kLargeArea = 100'000.0f;

// In pixels. A larger letter is stretched from a raster of this size.
constexpr float kLargestLetter = 512.0f;
// Up to this pixel size, the raster takes up the part of a pixel that snapping removes from the
// pen.
constexpr int kLargestShiftedLetter = 32;

/// A quad, and what up to two cuts leave of it.
struct Polygon {
    // Cutting a convex shape along a line adds at most one corner, so a quad needs no more than
    // six after two cuts.
    std::array<Vec2, 8> Corners;
    size_t Count = 0;

    // Walks the edges in order, so the result is again a convex outline that can be cut further.
    // With no corner inside, it has a count of zero.
    Polygon Within(const HalfPlane& side) const {
        Polygon kept;
        for (size_t index = 0; index < Count; ++index) {
            const Vec2 from = Corners[index];
            const Vec2 to = Corners[(index + 1) % Count];
            const float fromDepth = glm::dot(from - side.Point, side.Inwards);
            const float toDepth = glm::dot(to - side.Point, side.Inwards);
            if (fromDepth >= 0.0f) {
                kept.Corners.at(kept.Count++) = from;
            }
            // A corner exactly on the line makes the product zero, so it is kept once and not
            // added again as a crossing. Depths of 3 and -1 put the crossing three quarters along
            // the edge.
            if (fromDepth * toDepth < 0.0f) {
                kept.Corners.at(kept.Count++) = glm::mix(from, to, fromDepth / (fromDepth - toDepth));
            }
        }
        return kept;
    }
};

int Rounded(float value) {
    return static_cast<int>(glm::round(value));
}

} // namespace

const Patch& Painter::PatchOf(const Sprite& sprite, float shownHeight) {
    return _atlas.Of(sprite, Rounded(shownHeight * _placement.PixelsPerUnit));
}

void Painter::DrawPatch(const Patch& patch, const Rect& area, const Color& color) {
    // `Emit` takes a patch without a texture for a plain rectangle, so this one must not get
    // there.
    if (patch.Texture) {
        Emit(patch, {Snapped(area.Min), Snapped(area.Max)}, color);
    }
}

void Painter::DrawPlain(const Rect& area, const Color& color) {
    const Vec2 pixels = area.Size() * _placement.PixelsPerUnit;
    // At 400 by 300 pixels the product is 120,000, which counts as large. A greyed rectangle uses
    // the white patch at any size.
    const bool isLarge = pixels.x * pixels.y > kLargeArea && _context.Greyness == 0.0f;
    Emit(isLarge ? Patch{} : _atlas.White(), {Snapped(area.Min), Snapped(area.Max)}, color);
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& area, const Color& color) {
    const Vec2 scales = area.Size() / sprite.Size();
    // The smaller scale keeps the proportions: 100 by 50 in an area of 200 by 200 has scales 2 and
    // 4, and becomes 200 by 100.
    const Vec2 fitted = sprite.Size() * glm::min(scales.x, scales.y);
    const Patch& patch = PatchOf(sprite, fitted.y);

    // Pixel for pixel, where the raster is of the wanted size but for rounding.
    const bool isExact = _placement.Origin && Rounded(patch.Size.y) == Rounded(fitted.y * _placement.PixelsPerUnit);
    const Vec2 size = isExact ? patch.Size / _placement.PixelsPerUnit : fitted;
    const Vec2 corner = Snapped(area.Center() - size * 0.5f);
    DrawPatch(patch, {corner, corner + size}, color);
}

void Painter::DrawLetter(Font& font, char32_t code, const Vec2& pen, float fontSize, float outline,
                         const Color& color) {
    const float wantedSize = fontSize * _placement.PixelsPerUnit;
    // The lower bound of one pixel also keeps the division by `PixelSize` below from being one by
    // zero.
    GlyphStyle style{code, Rounded(glm::clamp(wantedSize, 1.0f, kLargestLetter))};
    // In quarter pixels: 0.05 em at 40 pixels are 2 pixels, hence 8.
    style.OutlineQuarters = Rounded(outline * static_cast<float>(style.PixelSize) * 4.0f);

    Vec2 origin = pen;
    float unitsPerPixel = fontSize / static_cast<float>(style.PixelSize);
    if (_placement.Origin && wantedSize <= kLargestLetter) {
        // One raster pixel covers one screen pixel here, so a wanted size of 20.4 shows the raster
        // of 20 unstretched.
        unitsPerPixel = 1.0f / _placement.PixelsPerUnit;
        origin = Snapped(pen);
        if (style.PixelSize <= kLargestShiftedLetter) {
            style.Shift = Rounded((pen.x - origin.x) / unitsPerPixel * GlyphStyle::kShiftSteps);
            // `Snapped` rounds up only from 0.51, so the remainder can slightly exceed half a
            // pixel.
            style.Shift = std::clamp(style.Shift, -GlyphStyle::kShiftSteps / 2, GlyphStyle::kShiftSteps / 2);
        }
    }
    if (const Patch& patch = _atlas.Of(font, style); patch.Texture) {
        const Vec2 corner = origin + patch.Bearing * unitsPerPixel;
        // Goes past `DrawPatch`, which would snap both corners again after the pen has already
        // been snapped.
        Emit(patch, {corner, corner + patch.Size * unitsPerPixel}, color);
    }
}

Vec2 Painter::Snapped(const Vec2& point) const {
    if (!_placement.Origin) {
        return point;
    }
    constexpr float kNearlyHalf = 0.49f; // Layouts often land on half pixels, where a rounding error would decide.
    // With the origin at pixel 10 and 2 pixels per unit, 3.2 lies at 16.4, snaps to 16 and comes
    // back as 3.
    const Vec2 pixel = glm::floor(*_placement.Origin + point * _placement.PixelsPerUnit + kNearlyHalf);
    return (pixel - *_placement.Origin) / _placement.PixelsPerUnit;
}

void Painter::Emit(const Patch& patch, const Rect& area, const Color& color) {
    const float alpha = Clamp01(color.A) * _context.Alpha;
    // An empty area must also stop here because its size is a divisor below.
    if (alpha == 0.0f || area.IsEmpty()) {
        return;
    }
    Polygon shape{{area.Min, Vec2{area.Max.x, area.Min.y}, area.Max, Vec2{area.Min.x, area.Max.y}}, 4};
    for (const HalfPlane& side : _mask) {
        shape = shape.Within(side);
    }

    // The colour is multiplied by the final alpha, while brightness leaves alpha itself alone.
    const Vec4 tint{Vec3{color.ToVec4()} * _context.Brightness * alpha, alpha};
    std::array<QuadBatch::Vertex, std::tuple_size_v<decltype(shape.Corners)>> vertices;
    for (size_t index = 0; index < shape.Count; ++index) {
        const Vec2 corner = shape.Corners[index];
        vertices[index] = {_placement.ToClip * Vec4{corner, 0.0f, 1.0f},
                           {patch.Coordinates.At((corner - area.Min) / area.Size()), _context.Greyness},
                           tint};
    }
    _batch.Add({patch.Texture, _context.Clip}, std::span{vertices}.first(shape.Count));
}

} // namespace Engine
