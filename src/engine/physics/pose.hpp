/*
 * Converts points and poses between a frame and the world; the two directions undo each other only
 * while the rotation has unit length, since its conjugate is used as its inverse.
 */
#pragma once

#include "engine/core/math.hpp"

namespace Engine {

/// A place and a heading, without scale.
struct Pose {
    Vec3 Position;
    Quat Rotation;

    Vec3 ToWorld(const Vec3& localPoint) const { return Position + Rotation * localPoint; }
    Vec3 ToLocal(const Vec3& worldPoint) const { return glm::conjugate(Rotation) * (worldPoint - Position); }

    Pose ToWorld(const Pose& local) const { return {ToWorld(local.Position), Rotation * local.Rotation}; }
    Pose ToLocal(const Pose& world) const {
        return {ToLocal(world.Position), glm::conjugate(Rotation) * world.Rotation};
    }

    bool operator==(const Pose&) const = default;
};

} // namespace Engine
