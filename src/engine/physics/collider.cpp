/*
 * Works out each collider's volume in the world from its own dimensions and its object's
 * transform, anew at every call, so queries see it where it is now. Enabling, disabling and a
 * changed trigger flag are passed on to the simulation.
 */
#include "engine/physics/collider.hpp"

#include "engine/physics/rigidbody.hpp"
#include "engine/physics/simulation.hpp"
#include "engine/scene/scene_object.hpp"

#include <algorithm>

namespace Engine {

void Collider::SetTrigger(bool isTrigger) {
    if (std::exchange(_isTrigger, isTrigger) != isTrigger && IsLive()) {
        Simulation::Get().Reassign(*this);
    }
}

Rigidbody* Collider::AttachedRigidbody() const {
    return Owner().FindInParents<Rigidbody>();
}

void Collider::OnEnable() {
    Simulation::Get().Add(*this);
}

void Collider::OnDisable() {
    Simulation::Get().Remove(*this);
}

Pose Collider::WorldFrame() const {
    return {Owner().ToWorld(Center), Owner().Rotation()};
}

Vec3 Collider::AbsoluteScale() const {
    return glm::abs(Owner().WorldScale());
}

Volume BoxCollider::WorldVolume() const {
    const Vec3 half = Size * AbsoluteScale() * 0.5f;
    return {Volume::Kind::Box, WorldFrame(), {-half, half}};
}

Volume SphereCollider::WorldVolume() const {
    const Vec3 scale = AbsoluteScale();
    // A sphere stays round under uneven scale by taking the largest: radius 0.5 at scale (1, 2, 3)
    // becomes 1.5.
    return {Volume::Kind::Round, WorldFrame(), {}, Radius * std::max({scale.x, scale.y, scale.z})};
}

Volume CapsuleCollider::WorldVolume() const {
    const Vec3 scale = AbsoluteScale();
    const float radius = Radius * std::max(scale.x, scale.z);
    // The height includes both caps, so height 2 with radius 0.5 leaves 0.5 either way. A capsule
    // wider than it is tall becomes a sphere.
    const Vec3 top = kUp * std::max(0.0f, Height * scale.y * 0.5f - radius);
    return {Volume::Kind::Round, WorldFrame(), {-top, top}, radius};
}

Volume PlaneCollider::WorldVolume() const {
    constexpr float kReach = 1e6f;
    return {Volume::Kind::Ground, WorldFrame(), {Vec3{-kReach}, {kReach, 0.0f, kReach}}};
}

} // namespace Engine
