#pragma once

#include "engine/physics/pose.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

class Body;

/// A sprung wheel of the body above it. The object marks where the hub rests under the body's weight, and the wheel
/// drives along the object's forward axis. It feels for the ground with a ray and meets nothing else.
class WheelCollider final : public Component {
public:
    float MotorTorque = 0.0f;
    float BrakeTorque = 0.0f; ///< Acts while the motor is off.
    float SteerAngle = 0.0f;  ///< Positive turns right.

    float Radius = 0.4f;
    float SuspensionLength = 0.3f;
    float SuspensionTravel = 0.2f;
    float Stiffness = 40.0f; ///< This and the two dampings are per unit of the body's mass.
    float CompressionDamping = 4.0f;
    float RelaxationDamping = 5.0f;
    float MaxSuspensionForce = 40000.0f;
    float Grip = 5.0f;
    float RollInfluence = 0.1f; ///< How much cornering leans the body: 1 is true to life, and tips it over.

    /// Of the hub: sprung, steered and rolled.
    Pose WorldPose() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Simulation;
    friend class Vehicle;

    float _lift = 0.0f; ///< Of the hub above its object.
    float _roll = 0.0f; ///< Degrees.
    Body* _body = nullptr;

    FIELDS(Radius, SuspensionLength, SuspensionTravel, Stiffness, CompressionDamping, RelaxationDamping,
           MaxSuspensionForce, Grip, RollInfluence)
};

} // namespace Engine
