/*
 * Turns the active widgets into quads, once per Draw call. World canvases are picked by depth and
 * view, sorted, and painted through the camera's matrix; the overlays follow with a matrix that
 * maps pixels to the screen. Both paths skip what cannot be seen and give the rest a Painter on
 * the shared atlas and batch. The batch is flushed once at the end, after everything has been
 * painted in order.
 */
#include "engine/widgets/widget_renderer.hpp"

#include "engine/core/screen.hpp"
#include "engine/widgets/graphic.hpp"
#include "engine/widgets/painter.hpp"
#include "engine/widgets/widgets.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// The last share of its view distance, over which a world canvas fades.
constexpr float kFadeShare = 0.2f;

/// Rounds up to one of two sizes per doubling, so that things coming closer are not rasterised anew in every frame.
float SteppedUp(float pixelsPerUnit) {
    // Rounds in half steps of the exponent: 80 gives 2 to the power 6.5, about 90.5, and 100 gives
    // 128. The logarithm needs a size above zero, which the caller checks.
    return std::exp2(std::ceil(std::log2(pixelsPerUnit) * 2.0f) / 2.0f);
}

bool IsUprightAt(const Mat4& placement, float scale) {
    constexpr float kTolerance = 1e-4f;
    return glm::distance(Vec4{Vec2{placement[0]}, Vec2{placement[1]}}, Vec4{scale, 0.0f, 0.0f, scale}) <
           kTolerance * scale;
}

bool IsVisible(const WidgetEntry& entry) {
    const std::optional<Rect>& clip = entry.Context.Clip;
    return entry.Drawn && entry.Drawn->Color.A * entry.Context.Alpha > 0.0f &&
           !(clip && clip->Intersection(entry.Drawn->Area().ScreenRect()).IsEmpty());
}

} // namespace

void WidgetRenderer::Draw(const std::optional<View>& view) {
    _atlas.Tidy(Screen::Size());
    if (view) {
        PaintWorldCanvases(*view);
    }
    PaintOverlays();
    _counts = _batch.Flush();
}

void WidgetRenderer::PaintWorldCanvases(const View& view) {
    _sightings.clear();
    Widgets::Get().WorldCanvases().ForEach([&](const Canvas& canvas) {
        const Vec3 position = canvas.Owner().Position();
        const float depth = view.DepthOf(position);
        if (depth > view.NearClip && depth < canvas.ViewDistance &&
            view.Sees(position, glm::length(canvas.Area().Size() * Vec2{canvas.Owner().WorldScale()}))) {
            _sightings.push_back({&canvas, depth});
        }
    });
    // The sorting order counts before the depth. The minus puts the larger depth first, so at
    // equal order a canvas at 30 is painted before one at 10.
    const auto farToNear = [](const Sighting& seen) { return std::pair{seen.Seen->SortingOrder, -seen.Depth}; };
    std::ranges::sort(_sightings, {}, farToNear);

    const float pixelsAtUnitDepth = static_cast<float>(Screen::Size().y) * 0.5f / view.HalfExtent.y;
    for (const auto& [canvas, depth] : _sightings) {
        _list.Clear();
        // Full strength up to four fifths of the view distance; at 90 of 100 it is 0.1 / 0.2, an
        // alpha of 0.5.
        _list.Add(*canvas, Clamp01((1.0f - depth / canvas->ViewDistance) / kFadeShare));
        for (const WidgetEntry& entry : _list.Entries()) {
            if (!IsVisible(entry)) {
                continue;
            }
            const SceneObject& object = entry.Drawn->Owner();
            if (const float pixelsPerUnit = std::abs(object.WorldScale().y) * pixelsAtUnitDepth / depth;
                pixelsPerUnit > 0.0f) {
                const Painter::Placement placement{view.ViewProjection * object.WorldMatrix(),
                                                   SteppedUp(pixelsPerUnit)};
                Painter painter{_atlas, _batch, placement, entry.Context};
                entry.Drawn->Paint(painter);
            }
        }
    }
}

void WidgetRenderer::PaintOverlays() {
    const Vec2 screen = Screen::Size();
    // Pixel 0 lands at -1 and the full width or height at 1; depth is flattened to zero.
    const Mat4 flatten = glm::scale(glm::translate(Mat4{1.0f}, {-1.0f, -1.0f, 0.0f}), {2.0f / screen, 0.0f});
    const float scale = Canvas::OverlayScale();
    for (const WidgetEntry& entry : Widgets::Get().ListOverlays().Entries()) {
        if (IsVisible(entry)) {
            // An object's own scale is for bounces and pops, and so does not count towards the size of its rasters.
            const Mat4& matrix = entry.Drawn->Owner().WorldMatrix();
            // There is no origin while the object is turned or popping, because its pixels do not
            // line up with the screen's then.
            const std::optional<Vec2> origin =
                IsUprightAt(matrix, scale) ? std::optional<Vec2>{matrix[3]} : std::nullopt;
            Painter painter{_atlas, _batch, {flatten * matrix, scale, origin}, entry.Context};
            entry.Drawn->Paint(painter);
        }
    }
}

} // namespace Engine
