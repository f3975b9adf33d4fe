/*
 * Derives a camera's projection and six clipping planes once, in the constructor, and tests
 * spheres and boxes against them. The planes face inwards, so a point is within one where its dot
 * product with the normal plus w is at least 0. Something outside near a corner of the view may
 * still pass both tests.
 */
#include "engine/render/view.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace Engine {

View::View(const Vec3& position, const Quat& rotation, const Vec2& halfExtent, float nearClip, float farClip)
    : Position(position), Rotation(rotation), HalfExtent(halfExtent), NearClip(nearClip), FarClip(farClip),
      _forward(rotation * kForward) {
    const Vec2 corner = halfExtent * nearClip;
    // The conjugate undoes the rotation only if the quaternion has length 1.
    ViewProjection = glm::frustumLH_NO(-corner.x, corner.x, -corner.y, corner.y, nearClip, farClip) *
                     glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);

    const auto plane = [&](const Vec3& localNormal, float offset) {
        const Vec3 normal = rotation * glm::normalize(localNormal);
        return Vec4{normal, offset - glm::dot(normal, position)};
    };
    // The side planes pass through the eye, hence no offset. A half extent of 0.5 puts (0, -1, 2)
    // exactly on the lower one: -1 + 0.5 * 2 = 0.
    _planes = {plane(-kForward, farClip),
               plane(kForward, -nearClip),
               plane({0.0f, 1.0f, halfExtent.y}, 0.0f),
               plane({0.0f, -1.0f, halfExtent.y}, 0.0f),
               plane({1.0f, 0.0f, halfExtent.x}, 0.0f),
               plane({-1.0f, 0.0f, halfExtent.x}, 0.0f)};
}

bool View::Sees(const Vec3& center, float radius) const {
    return std::ranges::all_of(_planes,
                               [&](const Vec4& plane) { return glm::dot(Vec3{plane}, center) + plane.w >= -radius; });
}

bool View::Sees(const Bounds& box) const {
    const Vec3 center = box.Center();
    const Vec3 reach = box.Max - center;
    return std::ranges::all_of(_planes, [&](const Vec4& plane) {
        const Vec3 normal{plane};
        // The right side is the reach of the box along the normal, so this tests its innermost
        // corner.
        return glm::dot(normal, center) + plane.w >= -glm::dot(glm::abs(normal), reach);
    });
}

Bounds Placed(const Bounds& box, const Mat4& placement) {
    const Vec3 center = placement * Vec4{box.Center(), 1.0f};
    const Vec3 half = (box.Max - box.Min) * 0.5f;
    // Adds up each axis's largest reach: a cube of half size 1, turned 45 degrees about Y, reaches
    // 1.41 along X.
    const Vec3 reach =
        glm::abs(placement[0]) * half.x + glm::abs(placement[1]) * half.y + glm::abs(placement[2]) * half.z;
    return {center - reach, center + reach};
}

} // namespace Engine
