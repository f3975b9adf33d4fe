/*
 * Chooses and drops a car's target by range and by how far the zombie lies ahead. The two systems
 * work as a pair through `MyTarget`: dropping it makes the car eligible for a new search, which
 * sets it again and requests an attack.
 */
#include "game/dormant/systems/facing_target_systems.hpp"

#include "game/systems/combat/targeting_systems.hpp"

namespace Client {
namespace {

// Low enough as a threshold that range is left to decide.
constexpr float kAnyFacing = -100.0f;

/// A dead handle when no zombie in range faces the car more than `threshold`.
Entity FirstInRange(Entity car, const LivingZombies& zombies, float threshold) {
    // The first match in the filter's order wins, which need not be the nearest.
    const float range = car.Get<Stats>()[StatType::DetectRange].Value;
    for (const Entity zombie : zombies) {
        if (DistanceBetween(car, zombie) <= range && Facing(car.Get<CarProvider>(), PositionOf(zombie)) > threshold) {
            return zombie;
        }
    }
    return {};
}

} // namespace

void WeaponDotDetectEnemySystem::Run() {
    for (const Entity car : _filter) {
        Entity chosen = FirstInRange(car, _enemyFilter, car.Has<StopState>() ? kAnyFacing : kFacingThreshold);
        if (!chosen.IsAlive()) {
            chosen = FirstInRange(car, _enemyFilter, kAnyFacing);
        }
        if (chosen.IsAlive()) {
            _debugService->LogSystemWork(*this);
            car.Set(MyTarget{chosen}).Add<AttackRequest>();
        }
    }
}

void WeaponResetTargetEnemySystem::Run() {
    for (auto [car, target] : _filter) {
        if (!target.Value.IsAlive()) {
            // The zombie found has to face above the threshold and the target below it, so they
            // cannot be the same one.
            car.Remove<MyTarget>();
        } else if (FirstInRange(car, _enemyFilter, kFacingThreshold).IsAlive() &&
                   Facing(car.Get<CarProvider>(), PositionOf(target.Value)) < kFacingThreshold) {
            _debugService->LogSystemWork(*this);
            car.Remove<MyTarget>();
        }
    }
}

} // namespace Client
