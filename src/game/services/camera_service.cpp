/*
 * Aims one virtual camera at its targets and switches the others off, at once or after a delay.
 * The new type has to be stored first, because GetCurrentVC looks the camera up by it.
 */
#include "game/services/camera_service.hpp"

namespace Client {

void CameraService::SetCamera(CameraType cameraType, Transform* followT, Transform* lookAtT, bool isWarp) {
    _currentCameraType = cameraType;
    _currentFollowTarget = followT;
    _currentLookAtTarget = lookAtT;

    VirtualCamera& chosen = GetCurrentVC();
    chosen.Owner().SetActive(true);
    chosen.Follow = _currentFollowTarget;
    chosen.LookAt = _currentLookAtTarget;
    if (isWarp && followT) {
        chosen.NotifyTargetWarped(followT->Position() - chosen.Owner().Position());
    }
    // The others go off only after the chosen one is on, so the switch never leaves all of them
    // inactive.
    for (const auto& [type, camera] : Cameras().Cameras) {
        if (type != cameraType) {
            camera->Owner().SetActive(false);
        }
    }
}

void CameraService::SetCameraAtTime(CameraType cameraType, Transform* followT, Transform* lookAtT, float time) {
    _routineRunner.StartRoutine(SetCameraLater(cameraType, followT, lookAtT, time));
}

// Holds the targets as Ref, since raw pointers could dangle during the wait. A later SetCamera
// does not cancel a waiting one, which still takes over when its time is up.
Task<> CameraService::SetCameraLater(CameraType cameraType, Ref<Transform> followT, Ref<Transform> lookAtT,
                                     float time) {
    co_await Wait::Seconds(time);
    SetCamera(cameraType, followT.Get(), lookAtT.Get(), true);
}

void CameraService::Shake() {
    Cameras().ShakeSource->Impulse(GetCamera().Owner().Forward());
}

} // namespace Client
