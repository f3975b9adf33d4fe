#pragma once

#include "engine/ecs/filter.hpp"
#include "game/components/driving.hpp"
#include "game/components/road_events.hpp"
#include "game/components/weapons.hpp"
#include "game/components/zombies.hpp"
#include "game/services/debug_service.hpp"

namespace Client {

using LivingZombies = Filter<EnemyTagProvider, Without<DeadState, StopProvider>>;

/// Gives a car without a target the first zombie ahead of it, or failing that the first in range. A halted car has no
/// liking for those ahead.
class WeaponDotDetectEnemySystem final : public System {
public:
    void Run() override;

private:
    Injected<DebugService> _debugService{this};
    Filter<PlayerTagProvider, Without<MyTarget, DeadState>> _filter{this};
    LivingZombies _enemyFilter{this};
};

/// Makes a moving car drop a target that is no longer ahead, if another zombie is.
class WeaponResetTargetEnemySystem final : public System {
public:
    void Run() override;

private:
    Injected<DebugService> _debugService{this};
    Filter<PlayerTagProvider, MyTarget, Without<StopState>> _filter{this};
    LivingZombies _enemyFilter{this};
};

} // namespace Client
