/*
 * Chooses what the car's weapons shoot at and turns them to it. Zombies in range are scored and
 * the lowest score wins, while a stop is taken by range and facing alone; either choice sets
 * MyTarget and an AttackRequest for the gun system. A target whose entity is gone is cleared, and
 * the weapons turn only toward a live one.
 */
#include "game/systems/combat/targeting_systems.hpp"

#include "engine/core/time.hpp"
#include "game/components/driving.hpp"

namespace Client {

// Cosine of the angle to the point, measured from the body's reversed Forward: 1 along it, 0
// beside, -1 opposite.
float Facing(const CarProvider& car, const Vec3& point) {
    const SceneObject& body = *car.View.Body;
    const Vec3 atGunHeight = WithHeight(point, car.GetMachineGunShootPoint().Position().y);
    return -glm::dot(body.Forward(), Direction(body.Position(), atGunHeight));
}

void WeaponDistanceDetectEnemySystem::Run() {
    constexpr float kFacingWeight = 0.5f;
    constexpr float kFacingBias = 0.2f;
    for (auto [entity, car, stats] : _filter) {
        const Vec3 carPosition = PositionOf(entity);
        const float range = stats[StatType::DetectRange].Value;
        for (auto [zombie, object] : _enemyFilter) {
            const Vec3 position = object.Value->Position();
            if (const float distance = glm::distance(carPosition, position); distance <= range) {
                // The facing term lies between -0.4 and 0.6, so it can only decide between zombies
                // whose distances differ by at most 1 unit.
                zombie.Set(DistanceToPlayer{distance + kFacingWeight * (kFacingBias + Facing(car, position))});
            }
        }
        if (const Entity chosen = LowestScoring(); chosen.IsAlive()) {
            entity.Set(MyTarget{chosen}).Add<AttackRequest>();
        }
    }
}

Entity WeaponDistanceDetectEnemySystem::LowestScoring() const {
    constexpr float kTooHighToWin = 1000.0f;
    Entity best;
    float bestScore = kTooHighToWin;
    for (auto [zombie, score] : _enemyInRangeFilter) {
        // On equal scores the first one stays. With none below 1000 the entity returned is empty,
        // which the caller tests with IsAlive.
        if (score.Value < bestScore) {
            bestScore = score.Value;
            best = zombie;
        }
    }
    return best;
}

void CheckMyTargetIsAlive::Run() {
    for (auto [car, target] : _filter) {
        if (!target.Value.IsAlive()) {
            car.Remove<MyTarget>();
        }
    }
}

void WeaponDetectStopSystem::Run() {
    for (auto [entity, car, stats] : _filter) {
        for (auto [stop, provider] : _enemyFilter) {
            // A halted car may take a stop at any angle; a moving one needs it past the facing
            // threshold. The first match ends the search, so the nearest is not sought.
            if (DistanceBetween(entity, stop) <= stats[StatType::DetectRange].Value &&
                (entity.Has<StopState>() || Facing(car, PositionOf(stop)) > kFacingThreshold)) {
                entity.Set(MyTarget{stop}).Add<AttackRequest>();
                break;
            }
        }
    }
}

void WeaponRotateToEnemySystem::Run() {
    for (auto [entity, car, target] : _heroFilter) {
        if (!target.Value.IsAlive()) {
            continue;
        }
        const Vec3 level = WithHeight(PositionOf(target.Value) - car.MachineGun->Position(), 0.0f);
        if (glm::length(level) < kShortestDirection) {
            continue;
        }
        const Quat aim = LookRotation(level);
        car.MachineGun->SetRotation(aim);
        if (!_flamethrowerFilter.IsEmpty()) {
            // The gun snaps to its aim, but the flamethrower turns at a limited speed: 90 at a
            // frame of 0.02 s allows 1.8.
            const float reach = _data->BalanceData->CarWheelRotateSpeed * Time::Delta();
            car.FlamethrowerGo->SetRotation(RotateTowards(car.FlamethrowerGo->Rotation(), aim, reach));
        }
        for (auto [eventEntity, use] : _useSkillFilter) {
            if (use.SkillType == UpgradeType::RocketLauncher) {
                car.RocketLauncherGo->SetRotation(aim);
            }
        }
    }
}

} // namespace Client
