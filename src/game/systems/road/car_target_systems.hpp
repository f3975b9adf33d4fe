#pragma once

#include "engine/ecs/filter.hpp"
#include "game/components/car.hpp"
#include "game/components/driving.hpp"
#include "game/components/level.hpp"
#include "game/components/road_events.hpp"
#include "game/data/shared_data.hpp"
#include "game/services/camera_service.hpp"
#include "game/services/ui_provider.hpp"

namespace Client {

/// The share of the path nearest to a world position, looked for only in a window around `currentT`. Of equally near
/// samples the first wins.
float GetNearestT(const SplinePath& path, const Vec3& position, float currentT, const BalanceData& balance);

class StartMovingTargetSystem final : public System {
public:
    void Run() override;

private:
    Filter<StartMovingTargetRequest> _reqFilter{this};
    Filter<LevelProvider, InitedMarker, CurrentLevelTag> _levelFilter{this};
    Filter<CarTargetTagProvider> _targetFilter{this};
};

/// Keeps the target ahead of the car on the road.
class MovingTargetSystem final : public System {
public:
    void Run() override;

private:
    Injected<SharedData> _data{this};
    Filter<CarTargetTagProvider, MovingState> _filter{this};
    Filter<PlayerTagProvider, InitedMarker, Without<LootSpotState>> _carFilter{this};
    Filter<LevelProvider, InitedMarker, CurrentLevelTag> _levelFilter{this};
    float _timer = 0.0f; ///< Seconds since the target was last moved.
};

/// Leads the car along the detour to a loot spot, and starts the scavenging at its end.
class LootSpotMovingTargetSystem final : public System {
public:
    void Run() override;

private:
    void StartScavenging(Entity spot, Entity car);

    Injected<SharedData> _data{this};
    Injected<UiProvider> _ui{this};
    Injected<CameraService> _cameraService{this};
    Filter<CarTargetTagProvider, MovingState> _filter{this};
    Filter<PlayerTagProvider, LootSpotState, InitedMarker, Without<StopState, DeadState>> _carFilter{this};
    Filter<LootSpotProvider, InitedMarker, Without<DeadState>> _lootSpotFilter{this};
};

} // namespace Client
