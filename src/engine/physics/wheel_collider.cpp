/*
 * Registers the wheel with the simulation while enabled, and works out its hub's pose.
 */
#include "engine/physics/wheel_collider.hpp"

#include "engine/physics/simulation.hpp"

namespace Engine {

Pose WheelCollider::WorldPose() const {
    // The roll applies first, so steering turns the axle too.
    const Pose hub{kUp * _lift, AngleAxis(SteerAngle, kUp) * AngleAxis(_roll, kRight)};
    return PoseOf(Owner()).ToWorld(hub);
}

void WheelCollider::OnEnable() {
    Simulation::Get().Add(*this);
}

void WheelCollider::OnDisable() {
    Simulation::Get().Remove(*this);
}

} // namespace Engine
