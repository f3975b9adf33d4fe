/*
 * Turns drive requests into state: continuing clears the halt components and brings back the ride
 * camera and car sounds, while stopping adds the StopState that CarWheelMovementSystem brakes on.
 */
#include "game/systems/car/halt_systems.hpp"

#include "game/data/sounds.hpp"

namespace Client {

void CarContinueDriveSystem::Run() {
    for (const Entity car : _filter) {
        _cameraService->Watch(CameraType::Ride, ObjectOf(car), false);
        _audioService->Play(Sounds::CarSound);
        _audioService->Play(Sounds::CarIncreaseSpeedSound);
        car.Remove<StopByStopMarker, StopState, LootSpotState, DecreaseSpeedState, ContinueDriveRequest>();
    }
}

void CarStopDriveSystem::Run() {
    for (const Entity car : _filter) {
        car.Add<StopState>().Remove<StopDriveRequest>();
    }
}

} // namespace Client
