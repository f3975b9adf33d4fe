/*
 * Turns each pair of neighbouring points into one flat fleck that faces the camera, and adds an
 * oval for the end dot. Points are cut at a least depth, then drawn towards the eye onto one
 * sheet.
 */
#include "engine/render/line_renderer.hpp"

#include "engine/core/screen.hpp"
#include "engine/render/draw_list.hpp"

namespace Engine {

// Each piece is laid flat just behind the near plane, where it is evenly wide and in front of everything.
void LineRenderer::Submit(DrawList& list) {
    const View& view = list.View();
    const float sheetDepth = view.NearClip * 1.05f;
    const float leastDepth = view.NearClip * 0.5f;
    // Half the picture's height on the sheet, divided by all its rows, makes half a pixel.
    const float halfPixel = view.HalfExtent.y * sheetDepth / Screen::kFirstSize.y; // On the sheet.
    const float halfWidth = Width * halfPixel;

    const auto onSheet = [&](const Vec3& point, const Vec3& otherEnd) {
        const float depth = view.DepthOf(point);
        // Moves a point that is too near, or behind the eye, along the line to the least depth.
        // With a least depth of 0.5, depths of -0.5 and 1.5 give a cut of 0.5.
        const float cut = depth < leastDepth ? (leastDepth - depth) / (view.DepthOf(otherEnd) - depth) : 0.0f;
        const Vec3 seen = glm::mix(point, otherEnd, cut);
        // Sliding along the ray from the eye keeps the point's place on screen.
        return glm::mix(view.Position, seen, sheetDepth / view.DepthOf(seen));
    };
    for (size_t index = 1; index < Points.size(); ++index) {
        // With both ends too near nothing is visible. Past this check the cut never divides by
        // zero.
        if (std::max(view.DepthOf(Points[index - 1]), view.DepthOf(Points[index])) <= leastDepth) {
            continue;
        }
        const Vec3 from = onSheet(Points[index - 1], Points[index]);
        const Vec3 to = onSheet(Points[index], Points[index - 1]);
        const Vec3 across = glm::cross(view.Rotation * kForward, Direction(from, to)) * halfWidth;
        list.Add({.Center = (from + to) * 0.5f, .Across = across, .Along = (to - from) * 0.5f, .Color = Color});
    }
    if (EndDot > 0.0f && Points.size() > 1 && view.DepthOf(Points.back()) > leastDepth) {
        const float radius = EndDot * halfPixel;
        // The last point is deep enough here, so it is not cut and the other end has no effect.
        list.Add({.Center = onSheet(Points.back(), Points[Points.size() - 2]),
                  .Across = view.Rotation * kRight * radius,
                  .Along = view.Rotation * kUp * radius,
                  .Color = Color,
                  .Shape = FleckShape::Oval});
    }
}

} // namespace Engine
