#pragma once

#include "game/data/scene_data.hpp"
#include "game/services/routine_runner.hpp"

namespace Client {

/// Switches between the virtual cameras of the loaded module, of which exactly one is live.
class CameraService {
public:
    explicit CameraService(IRoutineRunner& routineRunner) : _routineRunner(routineRunner) {}

    /// With `isWarp` the camera is at its target at once, rather than catching up. Without a follow target it stays
    /// where it is.
    void SetCamera(CameraType cameraType, Transform* followT, Transform* lookAtT, bool isWarp);

    /// Follows and looks at the same target.
    void Watch(CameraType cameraType, Transform& target, bool isWarp = true) {
        SetCamera(cameraType, &target, &target, isWarp);
    }

    /// After `time` scaled seconds, with a warp.
    void SetCameraAtTime(CameraType cameraType, Transform* followT, Transform* lookAtT, float time);

    static Camera& GetCamera() { return *Cameras().MainCamera; }
    VirtualCamera& GetCurrentVC() const { return *Cameras().Cameras[_currentCameraType]; }
    static void Shake();

private:
    static const CameraSceneData& Cameras() { return DependenciesSingleton::Instance().SceneData->CameraSceneData; }
    Task<> SetCameraLater(CameraType cameraType, Ref<Transform> followT, Ref<Transform> lookAtT, float time);

    IRoutineRunner& _routineRunner;
    CameraType _currentCameraType = CameraType::None;
    Ref<Transform> _currentFollowTarget;
    Ref<Transform> _currentLookAtTarget;
};

} // namespace Client
