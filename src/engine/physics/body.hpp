#pragma once

#include "engine/physics/collider.hpp"
#include "engine/physics/physics_settings.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/scene_object.hpp"

#include <BulletDynamics/Dynamics/btDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <vector>

namespace Engine {

class Vehicle;
class WheelCollider;

inline Pose PoseOf(const Transform& transform) {
    return {transform.Position(), transform.Rotation()};
}

/// One thing in Bullet's world: a rigid body with its solid colliders and wheels, or a lone collider, which is a fixed
/// obstacle or a trigger. A dynamic one moves its object; any other follows it.
class Body {
public:
    Body(btDynamicsWorld& world, const PhysicsSettings& settings, SceneObject& object, Rigidbody* rigidbody);
    Body(const Body&) = delete;
    ~Body();

    static Body& Of(const btCollisionObject& object) { return *static_cast<Body*>(object.getUserPointer()); }

    /// Null while the rigid body is not live.
    static Body* Of(const Rigidbody& rigidbody) { return rigidbody._body; }

    /// What layers cannot say: something must be able to move or to notice, and a body does not trip its own triggers.
    static bool CanMeet(const Body& one, const Body& other);

    void Add(Collider& collider);
    void Remove(const Collider& collider);
    void Add(WheelCollider& wheel);
    void Remove(const WheelCollider& wheel);
    std::vector<Collider*> Colliders() const;
    const std::vector<WheelCollider*>& Wheels() const { return _wheels; }

    /// After any change of shape or kind the body is built anew, and may not be stepped before.
    void Invalidate() { _isStale = true; }
    bool IsStale() const { return _isStale; }
    void Build();

    bool IsLone() const { return _rigidbody == nullptr; }
    bool IsDynamic() const { return _isDynamic; }
    bool IsTrigger() const { return _isTrigger; }
    bool IsHeard() const { return _isHeard; }
    int Depth() const { return _depth; }
    btRigidBody& Bullet() { return *_bullet; }

    /// The collider behind the child index of a contact point.
    Collider& ColliderAt(int index) const;

    /// The object's pose as simulated, and the frame that Bullet moves, which sits at the centre of mass.
    const Pose& TruePose() const { return _current; }
    Pose MassFrame() const { return _current.ToWorld(_massFrame); }
    Vec3 ShownCenterOfMass() const;
    const Vec3& VelocityBeforeStep() const { return _velocityBeforeStep; }

    /// Teleports to where something else has put the object. True when that changed its depth in the hierarchy.
    bool FollowObject();

    /// Notices colliders that were moved or scaled within the body. Adds those that were given another parent to
    /// the list.
    void CheckParts(std::vector<Collider*>& reparented);

    void BeforeStep();
    void AfterStep();

    /// Puts the object this share of the way from the step before last to the last.
    void Show(float share);

private:
    /// A collider as it was built in.
    struct Part {
        Collider* Source;
        const SceneObject* Parent = nullptr;
        Pose Placement{}; ///< Of its object within the body's.
        Vec3 Scale{};
        uint32_t Version = 0;
    };

    btCollisionShape& BuildShape();
    void LeaveWorld();
    void WakeNeighbours();
    void Teleport();
    void Fall();

    btDynamicsWorld& _world;
    const PhysicsSettings& _settings;
    SceneObject& _object;
    Rigidbody* _rigidbody;
    const Rigidbody* _carrier = nullptr; ///< Also for a trigger. Followed only while building.

    bool _isStale = true;
    bool _isDynamic = false;
    bool _isWalker = false;
    bool _isTrigger = false;
    bool _isHeard = false;
    int _depth = 0;

    Pose _previous;
    Pose _current;
    Pose _shown;
    uint32_t _shownVersion = 0;
    Pose _massFrame; ///< Within the object's pose.
    Vec3 _velocityBeforeStep;

    std::vector<Part> _parts;
    std::vector<WheelCollider*> _wheels;
    std::vector<std::unique_ptr<btCollisionShape>> _shapes;
    std::unique_ptr<btRigidBody> _bullet;
    std::unique_ptr<Vehicle> _vehicle;
};

} // namespace Engine
