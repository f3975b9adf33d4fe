#pragma once

#include "engine/physics/body.hpp"
#include "engine/physics/contact_reporter.hpp"
#include "engine/physics/joint_links.hpp"

#include <span>

namespace Engine {

/// What stands behind `Physics`, for this folder only. Components report to it as they come and go; what they add
/// reaches Bullet's world with the next step, when a whole hierarchy has been enabled and put in place.
class Simulation {
public:
    explicit Simulation(PhysicsSettings settings);
    ~Simulation();

    static Simulation& Get();

    void Add(Rigidbody& rigidbody);
    void Remove(Rigidbody& rigidbody);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(WheelCollider& wheel);
    void Remove(WheelCollider& wheel);

    /// Has the next step work out anew which body a collider belongs to.
    void Reassign(Collider& collider);
    void ReassignBelow(const SceneObject& object);

    const PhysicsSettings& Settings() const { return _settings; }
    JointLinks& Joints() { return _joints; }
    std::span<Collider* const> Colliders() const { return _colliders; }
    std::span<Collider* const> GroundColliders() const { return _ground; }
    size_t BodyCount() const { return _bodies.size(); }

    void Step();

    /// Puts the objects of dynamic bodies this share of the way from the step before last to the last.
    void Show(float share);

private:
    struct BulletWorld;

    Body& CreateBody(SceneObject& object, Rigidbody* rigidbody);
    void DestroyBody(const Body& body);
    void Detach(Collider& collider);
    void AssignNewcomers();
    void PrepareBodies();
    void SortBodies();

    PhysicsSettings _settings;
    std::unique_ptr<BulletWorld> _bullet;
    std::vector<std::unique_ptr<Body>> _bodies; ///< Parents first, since placing an object moves those below it.
    bool _isUnsorted = false;
    JointLinks _joints;
    ContactReporter _contacts;

    std::vector<Collider*> _colliders;
    std::vector<Collider*> _ground;
    std::vector<Ref<Collider>> _newColliders;
    std::vector<Ref<WheelCollider>> _newWheels;
    std::vector<Collider*> _reparented;
};

} // namespace Engine
