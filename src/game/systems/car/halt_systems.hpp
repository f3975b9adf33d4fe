#pragma once

#include "engine/ecs/filter.hpp"
#include "game/components/driving.hpp"
#include "game/services/audio_service.hpp"
#include "game/services/camera_service.hpp"

/// They run in this order, so a car that is asked both in one frame stays halted.
namespace Client {

class CarContinueDriveSystem final : public System {
public:
    void Run() override;

private:
    Injected<CameraService> _cameraService{this};
    Injected<AudioService> _audioService{this};
    Filter<ContinueDriveRequest> _filter{this};
};

class CarStopDriveSystem final : public System {
public:
    void Run() override;

private:
    Filter<StopDriveRequest> _filter{this};
};

} // namespace Client
