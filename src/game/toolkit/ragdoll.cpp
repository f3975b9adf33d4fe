/*
 * Bones stay kinematic triggers from waking until `Activate` hands them to physics. Each part
 * keeps a link to the part its joint is tied to, and these links form the chains that
 * `FreezeClosestPart` turns round. The links come from `Init`, so the methods that work on parts
 * need `OnWake` to have run.
 */
#include "game/toolkit/ragdoll.hpp"

#include "engine/scene/scene_object.hpp"

#include <algorithm>

namespace Client {

void BodyPart::Init() {
    _joint = Owner().FindComponent<Joint>();
    _rigidbody = Owner().FindComponent<Engine::Rigidbody>();
    _collider = Owner().FindComponent<Engine::Collider>();
    // The link stays null when the joint's body carries no `BodyPart`; `RemoveLooseJoints` then
    // counts that joint as loose.
    if (_joint && _joint->ConnectedBody()) {
        _connectedBodyPart = _joint->ConnectedBody()->Owner().FindComponent<BodyPart>();
    }
}

void BodyPart::SetConnectedBodyPart(BodyPart* bodyPart) {
    if (_joint) {
        _joint->SetConnectedBody(bodyPart ? &bodyPart->Rigidbody() : nullptr);
    }
    // The link is kept even for a part without a joint, where it ties nothing physically.
    _connectedBodyPart = bodyPart;
}

void BodyPart::DestroyJoint() {
    if (_joint) {
        _joint->Destroy();
    }
}

void Ragdoll::OnWake() {
    for (const Ref<BodyPart>& part : _bodyParts) {
        part->Init();
    }
    // Freezing uses the bodies and colliders that `Init` has just found, so it must come second.
    FreezeRagdoll();
}

void Ragdoll::Activate() {
    // A running animator would keep writing its own pose over the one physics gives the bones.
    _animator->SetEnabled(false);
    _mainCollider->SetEnabled(false);
    _mainRigidbody->SetKinematic(true);
    // This goes before the bodies are released, because a loose joint would hold its part in place
    // instead of letting it fall with the rest.
    RemoveLooseJoints();
    for (const Ref<BodyPart>& part : _bodyParts) {
        part->Collider().SetEnabled(true);
        part->Collider().SetTrigger(false);
        part->Rigidbody().SetKinematic(false);
    }
}

void Ragdoll::FreezeRagdoll() const {
    for (const Ref<BodyPart>& part : _bodyParts) {
        part->Collider().SetTrigger(true);
        part->Rigidbody().SetKinematic(true);
    }
}

// Measures from each part's position to the nearest point of the collider; on a tie the earlier
// part in the list wins. Call it after `Activate`, which would destroy the new root's joint and
// release the chain again.
void Ragdoll::FreezeClosestPart(const Collider& collider) const {
    const auto distance = [&collider](const Ref<BodyPart>& part) {
        const Vec3 position = part->Owner().Position();
        return glm::distance(position, collider.ClosestPoint(position));
    };
    if (!_bodyParts.empty()) {
        InverseConnections(**std::ranges::min_element(_bodyParts, {}, distance));
    }
}

void Ragdoll::RemoveBodyParts() {
    RemoveLooseJoints();
    // Only the `BodyPart` components go; the bones keep their bodies, their colliders and the
    // joints that were not loose.
    for (; !_bodyParts.empty(); _bodyParts.pop_back()) {
        _bodyParts.back()->Destroy();
    }
}

void Ragdoll::CreateBodyParts() const {
    for (const Rigidbody* body : Owner().FindAllInChildren<Rigidbody>()) {
        if (_mainRigidbody != body) {
            body->Owner().AddComponent<BodyPart>();
        }
    }
}

void Ragdoll::GetComponents() {
    _animator = Owner().FindInChildren<Animator>();
    _mainCollider = Owner().FindComponent<Collider>();
    _mainRigidbody = Owner().FindComponent<Rigidbody>();
    const std::vector<BodyPart*> parts = Owner().FindAllInChildren<BodyPart>();
    _bodyParts.assign(parts.begin(), parts.end());
}

void Ragdoll::RemoveLooseJoints() const {
    for (const Ref<BodyPart>& part : _bodyParts) {
        if (part->HaveJoint() && !part->ConnectedBodyPart()) {
            part->DestroyJoint();
        }
    }
}

// The chain is gathered before any link changes, since the walk depends on the old links. With
// hand, elbow and shoulder linked in that order and the hand as root, the hand ends up tied to no
// part, the elbow to the hand and the shoulder to the elbow. The hand's object also moves out to
// become a sibling of the elbow's.
void Ragdoll::InverseConnections(BodyPart& root) {
    std::vector<BodyPart*> chain;
    // Joints that form a ring are followed once round.
    for (BodyPart* part = &root; part && std::ranges::count(chain, part) == 0; part = part->ConnectedBodyPart()) {
        chain.push_back(part);
    }
    root.SetConnectedBodyPart(nullptr);
    if (chain.size() > 1) {
        root.Owner().SetParent(chain[1]->Owner().Parent());
    }
    for (size_t link = 1; link < chain.size(); ++link) {
        chain[link]->SetConnectedBodyPart(chain[link - 1]);
        chain[link]->Rigidbody().SetKinematic(true);
    }
}

} // namespace Client
