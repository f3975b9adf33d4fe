/*
 * Pushes, brakes and steers the player car toward the first target. The torque is kept in the
 * shared runtime data, so it builds up from one step to the next, capped by the Speed stat.
 * Steering then turns the front colliders, and last the visible wheels copy the poses of their
 * colliders.
 */
#include "game/systems/car/car_wheel_movement_system.hpp"

#include <algorithm>

namespace Client {
namespace {

constexpr float kFullLock = 30.0f;
constexpr Vec3 kMirrored{-1.0f, 1.0f, 1.0f};

void HandleMovement(const CarWheels& wheels, float speedFactor, float brakeFactor) {
    wheels.WheelBLCollider->MotorTorque = speedFactor;
    wheels.WheelBRCollider->MotorTorque = speedFactor;
    wheels.WheelFLCollider->BrakeTorque = brakeFactor;
    wheels.WheelFRCollider->BrakeTorque = brakeFactor;
    wheels.WheelBLCollider->BrakeTorque = brakeFactor;
    wheels.WheelBRCollider->BrakeTorque = brakeFactor;
}

void UpdateSingleWheel(const WheelCollider& collider, Transform& wheel) {
    const auto pose = collider.WorldPose();
    wheel.SetPosition(pose.Position);
    wheel.SetRotation(pose.Rotation);
    wheel.SetLocalScale(kMirrored);
}

void UpdateWheelTransforms(const CarView& view, const CarWheels& wheels) {
    UpdateSingleWheel(*wheels.WheelFLCollider, *view.WheelFL);
    UpdateSingleWheel(*wheels.WheelFRCollider, *view.WheelFR);
    UpdateSingleWheel(*wheels.WheelBLCollider, *view.WheelBL);
    UpdateSingleWheel(*wheels.WheelBRCollider, *view.WheelBR);
}

void HandleSteering(const CarView& view, const CarWheels& wheels, const Vec3& toTarget) {
    // Measured in the ground plane: with the car's pitch in it the angle never nears 0, and the wheels chatter.
    const float angle = SignedAngle(WithHeight(-view.Main->Forward(), 0.0f), WithHeight(toTarget, 0.0f), kUp);
    // A target at 45 degrees steers the wheels by 30, one at -10 by -10.
    wheels.WheelFLCollider->SteerAngle = std::clamp(angle, -kFullLock, kFullLock);
    wheels.WheelFRCollider->SteerAngle = wheels.WheelFLCollider->SteerAngle;
    UpdateWheelTransforms(view, wheels);
}

} // namespace

void CarWheelMovementSystem::Run() {
    // With no target this system writes nothing, so the last torque, brake and steering stay on
    // the colliders.
    if (_targetFilter.IsEmpty()) {
        return;
    }
    const BalanceData& balance = *_data->BalanceData;
    float& torque = _data->RuntimeData->SpeedFactor;
    for (auto [entity, car, stats] : _filter) {
        const float share = entity.Has<DecreaseSpeedState>() ? std::min(balance.DecreaseSpeedCoef, 1.0f) : 1.0f;
        const bool isBraking = entity.Has<StopState>() || entity.Has<DeadState>();
        torque += balance.CarSpeed * stats[StatType::Acceleration].Value;
        // A stop clears the built-up torque, so the car pulls away from 0 again. Otherwise the cap
        // bites at once: 90 plus 20 with a Speed of 100 and a share of 0.5 gives 50.
        torque = isBraking ? 0.0f : std::max(std::min(torque, stats[StatType::Speed].Value * share), 0.0f);

        HandleMovement(car.Wheels, torque, isBraking ? balance.BrakeFactor : 0.0f);
        HandleSteering(car.View, car.Wheels, Direction(PositionOf(entity), PositionOf(_targetFilter.First())));
    }
}

} // namespace Client
