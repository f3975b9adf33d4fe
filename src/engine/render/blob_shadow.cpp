/*
 * Lays a flat placement on the ground under the owner, from its position, scale and heading, and
 * submits it as a blob shadow.
 */
#include "engine/render/blob_shadow.hpp"

#include "engine/render/draw_list.hpp"
#include "engine/scene/scene_object.hpp"

namespace Engine {

void BlobShadow::Submit(DrawList& list) {
    constexpr float kVanishingHeight = 8.0f;
    const SceneObject& object = Owner();
    const Vec3 position = object.Position();
    const Vec3 scale = glm::abs(object.WorldScale());
    const Vec3 heading = Normalized(WithHeight(object.Forward(), 0.0f));
    // An object facing straight up or down has no heading.
    const Vec3 along = heading == Vec3{} ? kForward : heading;

    const Mat4 placement{Vec4{glm::cross(kUp, along) * Size.x * scale.x, 0.0f}, Vec4{kUp, 0.0f},
                         Vec4{along * Size.y * scale.z, 0.0f}, Vec4{WithHeight(position, Height), 1.0f}};
    // With the default fields, an object at height 4.06 gets half the opacity, 0.2.
    list.AddBlobShadow(placement, Opacity * Clamp01(1.0f - (position.y - Height) / kVanishingHeight));
}

} // namespace Engine
