/*
 * Steps, measures and converts directions and rotations. Vectors too short to have a direction
 * come out of `Normalized` as zero, which the functions here test for before relying on an angle
 * or axis.
 */
#include "engine/core/math.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxDistance) {
    const float distance = glm::distance(from, to);
    // The zero test matters for a negative `maxDistance`, which would otherwise divide by zero.
    return distance <= maxDistance || distance == 0.0f ? to : from + (to - from) * (maxDistance / distance);
}

float Angle(const Vec3& from, const Vec3& to) {
    if (Normalized(from) == Vec3{} || Normalized(to) == Vec3{}) {
        return 0.0f;
    }
    // Needs no unit vectors, since both arguments scale alike, and stays precise near 0 and 180
    // degrees.
    return glm::degrees(std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)));
}

float Angle(const Quat& from, const Quat& to) {
    // A quaternion and its negative are the same rotation, hence `abs`; `min` keeps rounding above
    // 1 from giving NaN.
    return glm::degrees(2.0f * std::acos(std::min(std::abs(glm::dot(from, to)), 1.0f)));
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    const float angle = Angle(from, to);
    return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -angle : angle;
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

Quat FromEuler(const Vec3& degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float level = std::hypot(axes[2].x, axes[2].z);
    // Negated because a positive pitch tips the forward axis down.
    const float pitch = std::atan2(-axes[2].y, level);
    if (level < kShortestDirection) { // Looking straight up or down, yaw and roll are the same turn.
        return glm::degrees(Vec3{pitch, std::atan2(-axes[0].z, axes[0].x), 0.0f});
    }
    return glm::degrees(Vec3{pitch, std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)});
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{}) {
        return kNoRotation;
    }
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3{}) { // `up` lies along the view, so any side will do.
        // Takes the part of `kRight` across the view, unless the view runs too close to `kRight`
        // for that to leave a usable length.
        x = std::abs(z.x) < 0.9f ? Normalized(kRight - z * z.x) : Normalized(glm::cross(kUp, z));
    }
    return glm::quat_cast(glm::mat3{x, glm::cross(z, x), z});
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Rotations 90 degrees apart with a limit of 30 blend by a third.
    return angle <= maxDegrees || angle == 0.0f ? to : glm::normalize(glm::slerp(from, to, maxDegrees / angle));
}

} // namespace Engine
