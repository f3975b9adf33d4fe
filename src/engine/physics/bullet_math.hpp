#pragma once

#include "engine/physics/pose.hpp"

#include <LinearMath/btTransform.h>

/// The arithmetic is the same in either handedness, so numbers cross over as they are.
namespace Engine {

inline btVector3 ToBullet(const Vec3& vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(const Pose& pose) {
    const Quat& turn = pose.Rotation;
    return btTransform{btQuaternion{turn.x, turn.y, turn.z, turn.w}, ToBullet(pose.Position)};
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion turn = transform.getRotation();
    return {FromBullet(transform.getOrigin()), Quat{turn.w(), turn.x(), turn.y(), turn.z()}};
}

} // namespace Engine
