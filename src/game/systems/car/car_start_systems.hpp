#pragma once

#include "engine/ecs/filter.hpp"
#include "game/components/car.hpp"
#include "game/components/markers.hpp"
#include "game/components/timers.hpp"
#include "game/services/audio_service.hpp"
#include "game/services/camera_service.hpp"

namespace Client {

/// Sets up a new car, in a ride or in the garage, from its data and the player's upgrades.
class InitPlayerCarSystem final : public System {
public:
    void Run() override;

private:
    Stats BaseStats() const;
    void InitUpgrades(const CarProvider& car, Stats& stats) const;
    void OpenUpMusic(Entity entity) const;
    void HoldAtTheStart(Entity entity, const CarProvider& car) const;

    Injected<SharedData> _data{this};
    Injected<AudioService> _audioService{this};
    Injected<CameraService> _cameraService{this};
    Filter<PlayerTagProvider, Without<InitedMarker>> _filter{this};
};

/// Lets the car go when its start timer has run out.
class DelayedStartPlayerCarSystem final : public System {
public:
    void Run() override;

private:
    Injected<AudioService> _audioService{this};
    Injected<CameraService> _cameraService{this};
    Filter<PlayerTagProvider, TimerDoneEvent<StartTimer>> _filter{this};
};

} // namespace Client
