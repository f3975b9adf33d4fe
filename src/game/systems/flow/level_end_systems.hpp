#pragma once

#include "engine/ecs/filter.hpp"
#include "game/components/car.hpp"
#include "game/components/damage.hpp"
#include "game/components/flow.hpp"
#include "game/components/level.hpp"
#include "game/components/road_events.hpp"
#include "game/services/audio_service.hpp"
#include "game/services/camera_service.hpp"
#include "game/services/ui_provider.hpp"

namespace Client {

/// Turns the car's place on the road into the level's progress, and asks for the level's end.
class LevelProgressSystem final : public System {
public:
    void Run() override;

private:
    Injected<SharedData> _data{this};
    Injected<UiProvider> _ui{this};
    Injected<CameraService> _cameraService{this};
    Filter<LevelProvider, InitedMarker> _levelFilter{this};
    Filter<PlayerTagProvider> _carFilter{this};
};

class LevelCompleteSystem final : public System {
public:
    void Run() override;

private:
    void MuffleSound();

    Injected<SharedData> _data{this};
    Injected<UiProvider> _ui{this};
    Injected<AudioService> _audioService{this};
    Filter<LevelCompleteRequest, Without<Timer<DelayTimer>>> _filter{this};
    Filter<PlayerTagProvider> _carFilter{this};
};

/// Ends the ride when the car dies, unless it crossed the finish in the same frame.
class GameOverSystem final : public System {
public:
    void Run() override;

private:
    bool IsLevelBeingCompleted() const;
    void EndRide();
    void CallOffInterruptions() const;

    Injected<UiProvider> _ui{this};
    Injected<SharedData> _data{this};
    Filter<DeathEvent> _filter{this};
    Filter<SetGameStateRequest> _stateRequestFilter{this};
    Filter<LootSpotProvider, Without<DeadState>> _lootSpotFilter{this};
};

} // namespace Client
