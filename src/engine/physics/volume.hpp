#pragma once

#include "engine/physics/pose.hpp"

#include <optional>

namespace Engine {

/// The space that a collider takes up: every point within `Radius` of a box. The box of a sphere is a point, that of a
/// capsule an upright line, and that of the ground reaches far out and down.
struct Volume {
    enum class Kind { Box, Round, Ground };

    struct Entry {
        float Distance = 0.0f;
        Vec3 Normal;
    };

    Kind Form = Kind::Box;
    Pose Frame;
    Bounds Core; ///< In the space of `Frame`.
    float Radius = 0.0f;

    Bounds WorldBounds() const;

    /// A point inside is its own closest point.
    Vec3 ClosestPoint(const Vec3& point) const;

    /// Where the ray goes in. A ray that starts inside does not.
    std::optional<Entry> Cast(const Ray& ray) const;
};

} // namespace Engine
