#pragma once

#include "engine/animation/animator.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/joint.hpp"
#include "game/utility/namespaces.hpp"

#include <vector>

namespace Client {

/// On each bone of a `Ragdoll` that has a body.
class BodyPart final : public Component {
public:
    Engine::Rigidbody& Rigidbody() const { return *_rigidbody; }
    Engine::Collider& Collider() const { return *_collider; }

    /// The part that this one hangs from, or null.
    BodyPart* ConnectedBodyPart() const { return _connectedBodyPart.Get(); }
    bool HaveJoint() const { return static_cast<bool>(_joint); }

    /// Finds the joint, body and collider of its object.
    void Init();

    /// A joint that is given no part holds its body to the world.
    void SetConnectedBodyPart(BodyPart* bodyPart);
    void DestroyJoint();

private:
    Ref<Joint> _joint;
    Ref<Engine::Rigidbody> _rigidbody;
    Ref<Engine::Collider> _collider;
    Ref<BodyPart> _connectedBodyPart;
};

/// Switches a rigged character from its animated pose to free physics. It needs no entity.
class Ragdoll final : public Component {
public:
    Collider& MainCollider() const { return *_mainCollider; }
    const std::vector<Ref<BodyPart>>& BodyParts() const { return _bodyParts; }

    void Activate();
    void FreezeRagdoll() const;

    /// Makes the part nearest the collider the root of its chain of joints, and holds the rest of that chain still.
    void FreezeClosestPart(const Collider& collider) const;
    void RemoveBodyParts();

    // Aids for setting a character up: first the parts, then the references.
    void CreateBodyParts() const;
    void GetComponents();

    void OnWake() override;

private:
    void RemoveLooseJoints() const;
    static void InverseConnections(BodyPart& root);

    Ref<Animator> _animator;
    Ref<Collider> _mainCollider;
    Ref<Rigidbody> _mainRigidbody;
    std::vector<Ref<BodyPart>> _bodyParts;

    FIELDS(_animator, _mainCollider, _mainRigidbody, _bodyParts)
};

} // namespace Client
