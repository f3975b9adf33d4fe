/*
 * Keeps local placement as the source and derives the world placement from it on demand. Setters
 * store a local value and mark the subtree stale; the next world query calls `Place`, which brings
 * the ancestors up to date first.
 */
#include "engine/scene/transform.hpp"

#include "engine/scene/scene_object.hpp"

#include <glm/gtc/matrix_inverse.hpp>

namespace Engine {

// Defined here because destroying `_children` needs the complete `SceneObject`.
Transform::Transform() = default;
Transform::~Transform() = default;

SceneObject& Transform::AsObject() {
    return static_cast<SceneObject&>(*this);
}

void Transform::SetLocalPosition(const Vec3& position) {
    _localPosition = position;
    MarkStale();
}

void Transform::SetLocalRotation(const Quat& rotation) {
    _localRotation = rotation;
    MarkStale();
}

void Transform::SetLocalScale(const Vec3& scale) {
    _localScale = scale;
    MarkStale();
}

void Transform::SetPosition(const Vec3& position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void Transform::SetRotation(const Quat& rotation) {
    // The conjugate undoes the parent's unit rotation, and normalizing keeps rounding errors from
    // building up.
    SetLocalRotation(_parent ? glm::normalize(glm::conjugate(_parent->Rotation()) * rotation) : rotation);
}

Vec3 Transform::ToLocal(const Vec3& worldPoint) const {
    const glm::mat3 axes{WorldMatrix()};
    const Vec3 offset = worldPoint - Position();
    if (axes == glm::mat3{1.0f}) { // Levels and spawn parents, under which nearly everything moves.
        return offset;
    }
    // Flattened axes have no inverse.
    return glm::determinant(axes) == 0.0f ? Vec3{} : glm::inverse(axes) * offset;
}

void Transform::Place() const {
    const glm::mat3 axes = glm::mat3_cast(_localRotation);
    const Mat4 local{Vec4{axes[0] * _localScale.x, 0.0f}, Vec4{axes[1] * _localScale.y, 0.0f},
                     Vec4{axes[2] * _localScale.z, 0.0f}, Vec4{_localPosition, 1.0f}};
    // Counts recalculations, not moves: two moves between queries raise it by one.
    const uint32_t version = _placement.Version + 1;
    if (_parent) {
        const Placement& parent = _parent->Placed();
        _placement = {parent.Matrix * local, parent.Rotation * _localRotation, parent.Scale * _localScale, version};
    } else {
        _placement = {local, _localRotation, _localScale, version};
    }
    _isStale = false;
}

void Transform::MarkStale() {
    // An object already stale has stale descendants, so the walk can stop. Setting a position
    // twice without a query visits the children once.
    if (!std::exchange(_isStale, true)) {
        for (const auto& child : _children) {
            child->MarkStale();
        }
    }
}

} // namespace Engine
