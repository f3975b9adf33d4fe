/*
 * Converts between pixels, world points and rays. All of it rests on `HalfExtent`, half the
 * picture's size at distance 1, which is worked out anew from the screen's current size.
 */
#include "engine/render/camera.hpp"

#include "engine/core/screen.hpp"
#include "engine/scene/scene_object.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {

Vec2 Camera::HalfExtent() const {
    constexpr float kFramedAspect = 16.0f / 9.0f;
    const Vec2 size{Screen::Size()};
    const float aspect = size.x / size.y;
    const float framedHeight = std::tan(glm::radians(std::clamp(FieldOfView, 1.0f, 170.0f)) * 0.5f);
    // At 4:3 and 50 degrees the half width stays the 0.829 of 16:9, and the half height grows from
    // 0.466 to 0.622.
    const float width = framedHeight * std::max(aspect, kFramedAspect);
    return {width, width / aspect};
}

Vec3 Camera::ScreenToWorld(const Vec2& screenPoint, float distance) const {
    const Vec2 fromCenter = screenPoint / Vec2{Screen::Size()} * 2.0f - 1.0f;
    // Z is 1 before scaling, so `distance` runs along the axis, not along the slanted ray.
    return Owner().Position() + Owner().Rotation() * Vec3{fromCenter * HalfExtent(), 1.0f} * distance;
}

Ray Camera::ScreenToRay(const Vec2& screenPoint) const {
    return {ScreenToWorld(screenPoint, NearClip), Direction(Owner().Position(), ScreenToWorld(screenPoint, FarClip))};
}

Vec3 Camera::WorldToScreen(const Vec3& worldPoint) const {
    const Vec3 local = glm::conjugate(Owner().Rotation()) * (worldPoint - Owner().Position());
    // A point level with the camera would divide by zero, so it goes to the centre.
    const Vec2 fromCenter = local.z == 0.0f ? Vec2{} : Vec2{local} / (HalfExtent() * local.z);
    return {(fromCenter + 1.0f) * 0.5f * Vec2{Screen::Size()}, local.z};
}

View Camera::ViewUpTo(float range) const {
    const float farClip = std::max(std::min(range, FarClip), NearClip * 2.0f);
    return {Owner().Position(), Owner().Rotation(), HalfExtent(), NearClip, farClip};
}

} // namespace Engine
