#pragma once

#include "engine/core/math.hpp"

#include <array>

namespace Engine {

/// What a camera sees in one frame.
class View {
public:
    /// `halfExtent` is half the width and height of the picture at a distance of 1.
    View(const Vec3& position, const Quat& rotation, const Vec2& halfExtent, float nearClip, float farClip);

    Vec3 Position;
    Quat Rotation;
    Vec2 HalfExtent;
    float NearClip;
    float FarClip;
    Mat4 ViewProjection;

    /// How far ahead of the eye a point lies, along the line of sight.
    float DepthOf(const Vec3& point) const { return glm::dot(point - Position, _forward); }

    /// These may say yes to something just outside the picture, but never no to something in it.
    bool Sees(const Vec3& center, float radius) const;
    bool Sees(const Bounds& box) const;

private:
    Vec3 _forward;
    std::array<Vec4, 6> _planes; ///< Unit normals that point inwards, and offsets.
};

/// The box with its sides along the axes that holds a placed box.
Bounds Placed(const Bounds& box, const Mat4& placement);

} // namespace Engine
