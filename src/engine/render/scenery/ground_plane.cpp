/*
 * Draws one square, built at the first submit and stretched around the point below the camera.
 */
#include "engine/render/scenery/ground_plane.hpp"

#include "engine/render/draw_list.hpp"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

void GroundPlane::Submit(DrawList& list) {
    if (_square.Triangles().empty()) {
        _square.AddFace({{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}}, Color);
    }
    const View& view = list.View();
    // With a half extent of {1, 0.5} and a far clip of 100, the far corners are 150 away.
    const float toFarCorner = view.FarClip * glm::length(Vec3{view.HalfExtent, 1.0f});
    const Mat4 belowCamera = glm::translate(Mat4{1.0f}, WithHeight(view.Position, Height));
    list.Add(_square, glm::scale(belowCamera, Vec3{toFarCorner}), Material.Get());
}

} // namespace Engine
