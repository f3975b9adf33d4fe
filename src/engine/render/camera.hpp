#pragma once

#include "engine/render/live.hpp"
#include "engine/render/view.hpp"

namespace Engine {

/// Looks along its object's forward axis. Screen points are pixels from the bottom left. It needs no window.
class Camera final : public Listed<Camera> {
public:
    /// Degrees from bottom to top. A picture narrower than 16:9 shows more than this, so as to lose nothing at its
    /// sides.
    float FieldOfView = 50.0f;
    float NearClip = 0.5f;
    float FarClip = 400.0f;

    /// The one that was enabled last, or null.
    static Camera* Main() { return Live<Camera>::Newest(); }

    /// `distance` is measured along the line of sight.
    Vec3 ScreenToWorld(const Vec2& screenPoint, float distance) const;

    /// Starts on the near plane.
    Ray ScreenToRay(const Vec2& screenPoint) const;

    /// Z is the distance along the line of sight; it is negative behind the camera.
    Vec3 WorldToScreen(const Vec3& worldPoint) const;

    /// Ends at `range`, or at the far clip if that is nearer.
    View ViewUpTo(float range) const;

    FIELDS(FieldOfView, NearClip, FarClip)

private:
    Vec2 HalfExtent() const;
};

} // namespace Engine
