#pragma once

#include "engine/core/color.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/quad_batch.hpp"
#include "engine/widgets/widget_entry.hpp"

#include <span>

namespace Engine {

/// All that lies on the side of a line to which `Inwards` points.
struct HalfPlane {
    Vec2 Point;
    Vec2 Inwards;
};

/// Draws one graphic. Places and lengths are in that graphic's own space.
class Painter {
public:
    /// How the graphic lies on the screen.
    struct Placement {
        Mat4 ToClip;
        float PixelsPerUnit; ///< Decides at which size things are rasterised.

        /// The pixel at the graphic's origin, if it is upright and unscaled. Edges then snap to whole pixels.
        std::optional<Vec2> Origin;
    };

    Painter(Atlas& atlas, QuadBatch& batch, const Placement& placement, const WidgetContext& context)
        : _atlas(atlas), _batch(batch), _placement(placement), _context(context) {}

    void Grey(float amount) { _context.Greyness = glm::max(_context.Greyness, Clamp01(amount)); }

    /// From now on, draws only what lies within all of these. There are two at most, and they must outlive the drawing.
    void SetMask(std::span<const HalfPlane> sides) { _mask = sides; }

    const Patch& PatchOf(const Sprite& sprite, float shownHeight);
    void DrawPatch(const Patch& patch, const Rect& area, const Color& color);
    void DrawPlain(const Rect& area, const Color& color);

    /// As large as fits, in the middle of the area.
    void DrawSprite(const Sprite& sprite, const Rect& area, const Color& color);

    /// `pen` is on the baseline; `outline` grows the shape, in ems.
    void DrawLetter(Font& font, char32_t code, const Vec2& pen, float fontSize, float outline, const Color& color);

private:
    Vec2 Snapped(const Vec2& point) const;
    void Emit(const Patch& patch, const Rect& area, const Color& color);

    Atlas& _atlas;
    QuadBatch& _batch;
    Placement _placement;
    WidgetContext _context;
    std::span<const HalfPlane> _mask;
};

} // namespace Engine
