#pragma once

#include "engine/ecs/filter.hpp"
#include "game/components/car.hpp"
#include "game/components/driving.hpp"
#include "game/components/level.hpp"
#include "game/components/road_events.hpp"
#include "game/components/zombies.hpp"
#include "game/services/camera_service.hpp"
#include "game/services/template_factory.hpp"
#include "game/services/ui_provider.hpp"

namespace Client {

/// Places the level's next stop on the road ahead, facing the car.
class SpawnStopSystem final : public System {
public:
    void Run() override;

private:
    void Spawn(const StopData& stop, const Spline& road);

    Injected<SharedData> _data{this};
    Injected<TemplateFactory> _templateFactory{this};
    Filter<LevelProvider, InitedMarker> _levelFilter{this};
};

/// Clears the stage for a boss. The zombies that die here pay nothing.
class KillEnemiesNearStopBossSystem final : public System {
public:
    void Run() override;

private:
    Injected<SharedData> _data{this};
    Filter<StopProvider, SpawnStopBossEvent> _reqFilter{this};
    Filter<EnemyTagProvider, CharacterProvider, Without<StopProvider, DeadState>> _enemyFilter{this};
};

/// Gives a new stop its stats and its guards. A boss is finished by the zombies' set-up, later in the same frame.
class InitStopSystem final : public System {
public:
    void Run() override;

private:
    Injected<TemplateFactory> _factory{this};
    Injected<SharedData> _data{this};
    Filter<StopProvider, Without<InitedMarker>> _filter{this};
};

/// Halts the car at a stop that still stands.
class CarStopEventSystem final : public System {
public:
    void Run() override;

private:
    Injected<SharedData> _data{this};
    Injected<UiProvider> _ui{this};
    Injected<CameraService> _cameraService{this};
    Filter<StopProvider, InitedMarker, Without<DeadState>> _stopFilter{this};
    Filter<PlayerTagProvider, InitedMarker, Without<StopState, DeadState>> _carFilter{this};
};

/// Lets the car drive on once the stop is destroyed.
class CarDestroyedStopSystem final : public System {
public:
    void Run() override;

private:
    Filter<StopProvider, InitedMarker, DeadState> _stopFilter{this};
    Filter<PlayerTagProvider, StopState, StopByStopMarker, InitedMarker, Without<ContinueDriveRequest, DeadState>>
        _carFilter{this};
};

} // namespace Client
