#pragma once

#include "engine/physics/volume.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

class Body;
class Rigidbody;

/// Gives its object a shape, on the object's layer and scaled with it. It belongs to the nearest body on or above the
/// object; without one it is a fixed obstacle.
class Collider : public Component {
public:
    /// A trigger stops nothing and reports what overlaps it.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);

    virtual Volume WorldVolume() const = 0;
    Bounds WorldBounds() const { return WorldVolume().WorldBounds(); }
    Vec3 ClosestPoint(const Vec3& point) const { return WorldVolume().ClosestPoint(point); }

    /// Null for a fixed obstacle.
    Rigidbody* AttachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

    Vec3 Center;

protected:
    Pose WorldFrame() const;
    Vec3 AbsoluteScale() const;

private:
    friend class Body;
    friend class Simulation;

    bool _isTrigger = false;
    Body* _body = nullptr; ///< From the first step after it was enabled.

    FIELDS(Center, _isTrigger)
};

class BoxCollider final : public Collider {
public:
    Vec3 Size{1.0f};

    Volume WorldVolume() const override;

    FIELDS_AFTER(Collider, Size)
};

class SphereCollider final : public Collider {
public:
    float Radius = 0.5f;

    Volume WorldVolume() const override;

    FIELDS_AFTER(Collider, Radius)
};

/// Stands along the object's up axis.
class CapsuleCollider final : public Collider {
public:
    float Radius = 0.5f;
    float Height = 2.0f; ///< From tip to tip.

    Volume WorldVolume() const override;

    FIELDS_AFTER(Collider, Radius, Height)
};

/// Endless ground: everything below the object.
class PlaneCollider final : public Collider {
public:
    Volume WorldVolume() const override;
};

} // namespace Engine
