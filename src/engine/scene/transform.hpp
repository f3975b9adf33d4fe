#pragma once

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class SceneObject;

/// The placing half of a scene object: where it is, and where in the hierarchy. Every transform is a `SceneObject`.
/// Anything not called local is in world space. World values are worked out when they are asked for.
class Transform : public Object {
public:
    SceneObject& AsObject();

    SceneObject* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return _children; }
    SceneObject& Child(size_t index) const { return *_children.at(index); }

    const Vec3& LocalPosition() const { return _localPosition; }
    const Quat& LocalRotation() const { return _localRotation; }
    const Vec3& LocalScale() const { return _localScale; }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);

    Vec3 Position() const { return Placed().Matrix[3]; }
    Quat Rotation() const { return Placed().Rotation; }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);

    /// The scales of the object and its ancestors multiplied; the skew under a turned, unevenly scaled parent is
    /// ignored.
    Vec3 WorldScale() const { return Placed().Scale; }
    const Mat4& WorldMatrix() const { return Placed().Matrix; }

    /// Changes whenever the object or an ancestor has been moved since it was last asked.
    uint32_t PlacementVersion() const { return Placed().Version; }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    Vec3 ToWorld(const Vec3& localPoint) const { return WorldMatrix() * Vec4{localPoint, 1.0f}; }

    /// Zero for an object that is scaled to nothing.
    Vec3 ToLocal(const Vec3& worldPoint) const;

    void LookAt(const Vec3& point, const Vec3& up = kUp) { SetRotation(LookRotation(point - Position(), up)); }

private:
    friend class SceneObject;
    friend class Scenes;
    friend class ObjectTemplate;

    struct Placement {
        Mat4 Matrix;
        Quat Rotation;
        Vec3 Scale;
        uint32_t Version = 0;
    };

    Transform();
    ~Transform() override;

    const Placement& Placed() const {
        if (_isStale) {
            Place();
        }
        return _placement;
    }
    void Place() const;
    void MarkStale();

    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale{1.0f};
    mutable bool _isStale = true; ///< When set, it is set on all descendants too.
    mutable Placement _placement;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
};

} // namespace Engine
