#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: X right, Y up, Z forward. Angles are in degrees. A default vector is zero and a default
/// rotation or matrix the identity.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Quat kNoRotation{1.0f, 0.0f, 0.0f, 0.0f};

/// Vectors no longer than this have no direction.
inline constexpr float kShortestDirection = 1e-5f;

/// A box with its sides along the axes.
struct Bounds {
    Vec3 Min;
    Vec3 Max;

    Vec3 Center() const { return (Min + Max) * 0.5f; }
    Vec3 ClosestPoint(const Vec3& point) const { return glm::clamp(point, Min, Max); }
};

struct Ray {
    Vec3 Origin;
    Vec3 Direction; ///< Unit length.
};

/// The unit vector, or zero for a vector that has no direction.
inline Vec3 Normalized(const Vec3& vector) {
    const float length = glm::length(vector);
    return length > kShortestDirection ? vector / length : Vec3{};
}

inline Vec3 Direction(const Vec3& from, const Vec3& to) {
    return Normalized(to - from);
}

inline Vec3 WithHeight(const Vec3& point, float height) {
    return {point.x, height, point.z};
}

inline float Clamp01(float value) {
    return value > 0.0f ? (value < 1.0f ? value : 1.0f) : 0.0f; // NaN gives 0.
}

/// Lands exactly on the target once it is within reach.
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxDistance);

/// 0 to 180; 0 when either vector has no direction.
float Angle(const Vec3& from, const Vec3& to);
float Angle(const Quat& from, const Quat& to);

/// About the up axis, positive is clockwise seen from above.
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);

Quat AngleAxis(float degrees, const Vec3& axis);

/// Turns about Z, then X, then Y.
Quat FromEuler(const Vec3& degrees);

/// Each angle from -180 to 180.
Vec3 ToEuler(const Quat& rotation);

/// Points the forward axis along `forward`. No direction gives no rotation.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);

/// Lands exactly on the target once it is within reach.
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

} // namespace Engine
