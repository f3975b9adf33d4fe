/*
 * Moves the car, assigns paths to movers, switches off what has arrived and turns objects towards
 * points. The car gains velocity towards its target, and its turning is limited in degrees per
 * second. Looking at a point instead covers a share of the remaining angle in each run, until it
 * is close enough to drop the request.
 */
#include "game/dormant/systems/movement_systems.hpp"

#include "engine/core/time.hpp"
#include "game/components/spawning.hpp"
#include "game/dormant/components/characters.hpp"
#include "game/utility/numbers.hpp"

namespace Client {
namespace {

void TurnTowards(Transform& object, const Vec3& direction, float degreesPerSecond) {
    // The limit scales with the frame: 90 degrees per second over 0.02 seconds allows a turn of
    // 1.8 degrees.
    object.SetRotation(RotateTowards(object.Rotation(), LookRotation(direction), degreesPerSecond * Time::Delta()));
}

} // namespace

void CarMovementSystem::Run() {
    if (_data->RuntimeData->CurrentGameStateType != GameStateType::Ride) {
        return;
    }
    for (const Entity car : _filter) {
        for (const Entity target : _targetFilter) {
            DriveTowards(car, PositionOf(target) + kUp);
        }
    }
}

void CarMovementSystem::DriveTowards(Entity car, const Vec3& goal) const {
    const BalanceData& balance = *_data->BalanceData;
    Rigidbody& body = *car.Get<RigidbodyProvider>().Value;
    const Vec3 direction = Direction(body.Owner().Position(), goal);
    const float acceleration = balance.CarSpeed * car.Get<Stats>()[StatType::Speed].Value;
    // The push adds to the velocity the body already has, so the car swings round to a new goal
    // gradually.
    body.SetVelocity(body.Velocity() + direction * acceleration * Time::Delta());

    const CarView& view = car.Get<CarProvider>().View;
    // The car faces the way it is moving, after the push above, while the front wheels face the
    // goal and so lead the turn.
    TurnTowards(ObjectOf(car), body.Velocity(), balance.CarRotateSpeed);
    TurnTowards(*view.WheelFL, direction, balance.CarWheelRotateSpeed);
    TurnTowards(*view.WheelFR, direction, balance.CarWheelRotateSpeed);
}

void InitPathMovementSystem::Run() {
    for (auto [mover, movement] : _movementFilter) {
        const int id = mover.Get<SpawnData>().Id;
        for (auto [entity, path] : _pathFilter) {
            if (path.Id == id) {
                mover.Add<StartMovingRequest, SetCharacterStateRequest<IdleState>>();
                entity.Add<InUseMarker>();
                // The first free path with the right id is enough; without the break a mover would
                // mark every match as used.
                break;
            }
        }
    }
}

void TurnOffAtMovingCompleteSystem::Run() {
    for (const Entity entity : _filter) {
        ObjectOf(entity).SetActive(false);
    }
}

void LookingAtSystem::Run() {
    constexpr float kDefaultAccuracy = 0.05f;
    constexpr float kAtOnce = 1.0f;
    for (auto [entity, request] : _filter) {
        // Zero stands for unset in both fields. A speed of 1 completes the turn in one run, while
        // 0.25 takes a remaining 80 degrees to 60 and then 45.
        request.Accuracy = request.Accuracy == 0.0f ? kDefaultAccuracy : request.Accuracy;
        request.Speed = request.Speed == 0.0f ? kAtOnce : request.Speed;
        SceneObject& object = ObjectOf(entity);
        const Quat look = LookRotation(request.Target - object.Position());
        object.SetRotation(glm::slerp(object.Rotation(), look, Clamp01(request.Speed)));
        if (Utility::ApproximatelyQuaternions(object.Rotation(), look, request.Accuracy)) {
            entity.Remove<LookingAtRequest>();
        }
    }
}

} // namespace Client
