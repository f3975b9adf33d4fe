#pragma once

#include "engine/ecs/filter.hpp"
#include "game/components/car.hpp"
#include "game/components/markers.hpp"
#include "game/components/motion.hpp"
#include "game/components/timers.hpp"
#include "game/components/zombies.hpp"
#include "game/data/shared_data.hpp"

namespace Client {

/// A zombie that has been set up, with what every behaviour needs of it.
template <class... Terms>
using ZombieFilter = Filter<EnemyTagProvider, InitedMarker, CharacterProvider, RigidbodyProvider, Stats, Terms...>;
using RideCarFilter = Filter<PlayerTagProvider, SceneObjectProvider, InitedMarker>;

/// Walks a zombie to its wander point.
class EnemyWalkingSystem final : public System {
public:
    void Run() override;

private:
    Injected<SharedData> _data{this};
    ZombieFilter<WalkingState, Without<DetectionState, DeadState>> _filter{this};
};

class EnemyDetectSystem final : public System {
public:
    void Run() override;

private:
    ZombieFilter<Without<DetectionState, DeadState>> _filter{this};
    RideCarFilter _carFilter{this};
};

/// Chases the car. Runs in the physics step.
class EnemyMoveSystem final : public System {
public:
    void Run() override;

private:
    Injected<SharedData> _data{this};
    ZombieFilter<DetectionState> _filter{this};
    RideCarFilter _carFilter{this};
};

/// Strikes the car when it is in reach, whether or not the zombie has noticed it.
class EnemyAttackSystem final : public System {
public:
    void Run() override;

private:
    Injected<SharedData> _data{this};
    ZombieFilter<Without<Timer<ReloadingTimer>, DeadState>> _filter{this};
    RideCarFilter _carFilter{this};
};

/// Writes off a chaser that has fallen too far behind. That is no death: it pays nothing and counts for nothing.
class EnemyDestroyByDistanceSystem final : public System {
public:
    void Run() override;

private:
    Injected<SharedData> _data{this};
    ZombieFilter<DetectionState, Without<DeadState>> _filter{this};
    RideCarFilter _carFilter{this};
};

} // namespace Client
