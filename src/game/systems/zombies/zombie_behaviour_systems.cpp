/*
 * Drives zombies from wandering to chasing, striking and being left behind. The systems share no
 * data of their own; they hand a zombie on through its components. WalkingState leads it to its
 * wander point, DetectionState replaces that once the car is near, and DeadState ends it. Striking
 * depends on reach and the reload timer alone. Each system needs InitedMarker, so a zombie is left
 * alone until its set-up is done.
 */
#include "game/systems/zombies/zombie_behaviour_systems.hpp"

#include "engine/core/time.hpp"
#include "game/components/damage.hpp"
#include "game/components/spawning.hpp"
#include "game/data/animations.hpp"

namespace Client {
namespace {

Vec3 BodyPosition(const RigidbodyProvider& body) {
    return body.Value->Owner().Position();
}

Animator& AnimatorOf(Entity zombie) {
    return *zombie.Get<AnimatorProvider>().Value;
}

/// Speeds the body up towards the goal, against its damping, and turns the look that way.
void HeadFor(const Vec3& goal, Rigidbody& body, Transform& view, float acceleration, float degreesPerSecond) {
    // Scales both the push and the turn to the length of the step. With 0.02 seconds, an
    // acceleration of 10 adds 0.2 to the velocity, and 180 degrees per second turn the view by at
    // most 3.6 degrees.
    const float seconds = Time::Delta();
    const Vec3 direction = Direction(body.Owner().Position(), goal);
    body.SetVelocity(body.Velocity() + direction * acceleration * seconds);
    view.SetRotation(RotateTowards(view.Rotation(), LookRotation(direction), degreesPerSecond * seconds));
}

} // namespace

void EnemyWalkingSystem::Run() {
    constexpr Vec3 kAboveGround = 0.1f * kUp;
    constexpr float kArrivalDistance = 2.0f;
    const BalanceData& balance = *_data->BalanceData;
    for (auto [zombie, character, body, stats] : _filter) {
        const Vec3 goal = character.MovePoint->Position();
        // The zombie steers for a spot slightly above the point, but its arrival is measured to
        // the point itself.
        HeadFor(goal + kAboveGround, *body.Value, *character.View,
                balance.EnemyWalkSpeed * stats[StatType::Speed].Value, balance.EnemyRotateSpeed);
        if (glm::distance(BodyPosition(body), goal) < kArrivalDistance) {
            // Without WalkingState the zombie drops out of this filter, so it is no longer pushed
            // and the idle trigger is set once.
            zombie.Remove<WalkingState>();
            AnimatorOf(zombie).SetTrigger(Animations::IsIdle);
        }
    }
}

void EnemyDetectSystem::Run() {
    for (auto [car, carObject] : _carFilter) {
        const Vec3 carPosition = carObject.Value->Position();
        for (auto [zombie, character, body, stats] : _filter) {
            if (glm::distance(BodyPosition(body), carPosition) <= stats[StatType::DetectRange].Value) {
                AnimatorOf(zombie).SetTrigger(Animations::IsRun);
                // DetectionState takes the zombie out of this filter and of the walking one, so it
                // is noticed once and no longer heads for its wander point.
                zombie.Add<DetectionState>().Remove<WalkingState, VelocityMoving>();
            }
        }
    }
}

void EnemyMoveSystem::Run() {
    const BalanceData& balance = *_data->BalanceData;
    for (auto [car, carObject] : _carFilter) {
        const Vec3 carPosition = carObject.Value->Position();
        for (auto [zombie, character, body, stats] : _filter) {
            HeadFor(carPosition, *body.Value, *character.View, balance.EnemySpeed * stats[StatType::Speed].Value,
                    balance.EnemyRotateSpeed);
            // The push towards the car goes on within reach too; only the switch back to the run
            // animation waits until the car is out of range.
            if (glm::distance(carPosition, BodyPosition(body)) > stats[StatType::AttackRange].Value) {
                Animator& animator = AnimatorOf(zombie);
                animator.SetTrigger(Animations::IsRun);
                animator.SetBool(Animations::IsAttacking, false);
            }
        }
    }
}

void EnemyAttackSystem::Run() {
    // Saves the work on the car's bounds when every zombie is reloading or dead.
    if (_filter.IsEmpty()) {
        return;
    }
    for (auto [car, carObject] : _carFilter) {
        const Bounds carBounds = car.Get<CarProvider>().Collider->WorldBounds();
        for (auto [zombie, character, body, stats] : _filter) {
            const Vec3 position = BodyPosition(body);
            // Measures to the nearest point of the car's bounds, not to its centre. If the bounds
            // reach 2 units ahead of the centre, a zombie 2.5 units ahead is only 0.5 away and
            // strikes with a range of 1.
            if (glm::distance(position, carBounds.ClosestPoint(position)) < stats[StatType::AttackRange].Value) {
                AnimatorOf(zombie).SetTrigger(Animations::IsAttack);
                AnimatorOf(zombie).SetBool(Animations::IsAttacking, true);
                car.Set(HitRequest{zombie});
                // A higher attack speed shortens the pause: a maximum of 2 seconds at speed 4
                // gives 0.5. Until the timer is gone the filter leaves the zombie out.
                zombie.Set(Timer<ReloadingTimer>{_data->BalanceData->ReloadDamageMaxTime /
                                                 stats[StatType::AttackSpeed].Value});
            }
        }
    }
}

void EnemyDestroyByDistanceSystem::Run() {
    constexpr float kDespawnDelay = 0.2f;
    const float margin = _data->BalanceData->DestroyEnemyDistance;
    for (auto [car, carObject] : _carFilter) {
        const Vec3 carPosition = carObject.Value->Position();
        for (auto [zombie, character, body, stats] : _filter) {
            // The margin keeps a zombie from being dropped right after it noticed the car. With a
            // detection range of 20 and a margin of 10, it is noticed at 20 and written off at 30.
            if (glm::distance(BodyPosition(body), carPosition) >= stats[StatType::DetectRange].Value + margin) {
                // DeadState takes the zombie out of this filter, so the despawn is ordered only
                // once.
                DespawnAfter(zombie.Add<DeadState>(), kDespawnDelay);
            }
        }
    }
}

} // namespace Client
