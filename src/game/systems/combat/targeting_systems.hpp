#pragma once

#include "engine/ecs/filter.hpp"
#include "game/components/road_events.hpp"
#include "game/components/skills.hpp"
#include "game/components/weapons.hpp"
#include "game/components/zombies.hpp"
#include "game/data/shared_data.hpp"

namespace Client {

/// 1 for a point straight ahead of the car, -1 for one straight behind, judged at the height of the gun.
float Facing(const CarProvider& car, const Vec3& point);

/// A moving car takes a stop as its target only when that faces it more than this: within about 57 degrees.
inline constexpr float kFacingThreshold = 0.55f;

/// Chooses the nearest zombie, with a slight liking for those behind, when the car has no target.
class WeaponDistanceDetectEnemySystem final : public System {
public:
    void Run() override;

private:
    Entity LowestScoring() const;

    Filter<PlayerTagProvider, CarProvider, Stats, Without<MyTarget, DeadState>> _filter{this};
    Filter<EnemyTagProvider, SceneObjectProvider, Without<DeadState, StopProvider>> _enemyFilter{this};
    Filter<EnemyTagProvider, DistanceToPlayer, Without<DeadState, StopProvider>> _enemyInRangeFilter{this};
};

/// Forgets a target whose entity is gone. One that is merely dead is dropped by the next shot.
class CheckMyTargetIsAlive final : public System {
public:
    void Run() override;

private:
    Filter<PlayerTagProvider, MyTarget, Without<DeadState>> _filter{this};
};

/// Chooses a stop when there is no zombie to shoot at.
class WeaponDetectStopSystem final : public System {
public:
    void Run() override;

private:
    Filter<PlayerTagProvider, CarProvider, Stats, Without<MyTarget, DeadState>> _filter{this};
    Filter<EnemyTagProvider, StopProvider, Without<DeadState>> _enemyFilter{this};
};

/// The gun snaps to the target, a burning flamethrower swings after it, and the launcher turns as it fires.
class WeaponRotateToEnemySystem final : public System {
public:
    void Run() override;

private:
    Injected<SharedData> _data{this};
    Filter<PlayerTagProvider, CarProvider, MyTarget> _heroFilter{this};
    Filter<FlamethrowerProvider, FlamethrowerWorkState> _flamethrowerFilter{this};
    Filter<UseSkillEvent> _useSkillFilter{this};
};

} // namespace Client
