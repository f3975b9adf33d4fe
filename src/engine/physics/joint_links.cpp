/*
 * Keeps a link for each registered joint and gives it a Bullet constraint once its bodies are
 * there. Release drops the constraint of a body but keeps the link, so the next Connect makes it
 * again from the stored socket and the limits still count from the first pose.
 */
#include "engine/physics/joint_links.hpp"

#include "engine/physics/bullet_math.hpp"
#include "engine/physics/joint.hpp"

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>

#include <algorithm>

namespace Engine {
namespace {

/// In the world. Bullet twists about the frame's X axis.
Pose PivotOf(const Joint& joint) {
    // The quarter turn acts first and takes X to Z, which LookRotation then points along the axis.
    const Quat xAlongAxis = LookRotation(joint.Axis) * AngleAxis(-90.0f, kUp);
    return {joint.Owner().ToWorld(joint.Anchor), joint.Owner().Rotation() * xAlongAxis};
}

} // namespace

JointLinks::JointLinks(btDynamicsWorld& world) : _world(world) {}
JointLinks::~JointLinks() = default;

void JointLinks::Add(Joint& joint) {
    // Settled here, so that a joint whose connected body later goes away is not taken for one that
    // is tied to the world.
    _links.push_back({&joint, joint.ConnectedBody() == nullptr});
}

void JointLinks::Remove(const Joint& joint) {
    const auto link = std::ranges::find(_links, &joint, &Link::Source);
    Disconnect(*link);
    _links.erase(link);
}

void JointLinks::Release(const Body& body) {
    for (Link& link : _links) {
        if (link.Own == &body || link.Other == &body) {
            Disconnect(link);
        }
    }
}

void JointLinks::Connect() {
    for (Link& link : _links) {
        if (!link.Constraint) {
            Connect(link);
        }
    }
}

void JointLinks::Connect(Link& link) {
    const Joint& joint = *link.Source;
    const Rigidbody* rigidbody = joint.Owner().FindComponent<Rigidbody>();
    Body* own = rigidbody ? Body::Of(*rigidbody) : nullptr;
    Body* other = joint.ConnectedBody() ? Body::Of(*joint.ConnectedBody()) : nullptr;
    // The link stays without a constraint and is tried again at the next Connect.
    if (!own || own == other || (!other && !link.IsToWorld)) {
        return;
    }
    const Pose otherPose = other ? other->TruePose() : Pose{};
    // Stored before the check for a dynamic body, so two bodies that become dynamic later still
    // use the pose in which they were first linked.
    if (!link.Socket) {
        link.Socket = otherPose.ToLocal(PivotOf(joint));
    }
    if (!own->IsDynamic() && !(other && other->IsDynamic())) {
        return;
    }

    // Bullet counts from the centre of mass, so the socket goes from the object's pose to the
    // world and from there into the mass frame.
    const Pose socket = (other ? other->MassFrame() : Pose{}).ToLocal(otherPose.ToWorld(*link.Socket));
    link.Constraint = std::make_unique<btConeTwistConstraint>(
        own->Bullet(), other ? other->Bullet() : btTypedConstraint::getFixedBody(),
        ToBullet(own->MassFrame().ToLocal(PivotOf(joint))), ToBullet(socket));
    link.Constraint->setLimit(glm::radians(joint.SwingLimit), glm::radians(joint.SwingLimit),
                              glm::radians(joint.TwistLimit));
    link.Own = own;
    link.Other = other;
    // The flag turns off collisions between the two linked bodies; a joint to the world has no
    // such pair.
    _world.addConstraint(link.Constraint.get(), other != nullptr);
}

void JointLinks::Disconnect(Link& link) {
    if (link.Constraint) {
        // A sleeping body would stay hanging where the joint held it, so both are woken.
        link.Constraint->getRigidBodyA().activate();
        link.Constraint->getRigidBodyB().activate();
        _world.removeConstraint(link.Constraint.get());
        link.Constraint.reset();
        link.Own = link.Other = nullptr;
    }
}

} // namespace Engine
