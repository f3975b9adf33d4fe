#pragma once

#include "engine/render/virtual_camera.hpp"
#include "engine/widgets/image.hpp"
#include "game/data/shared_data.hpp"

#include <vector>

namespace Client {

/// `Creative` is for recording footage.
NAMED_ENUM(AppMode, Debug, Release, Creative);

/// Dresses a scene for its mode when it wakes.
class AppModeController final : public Component {
public:
    Client::AppMode AppMode{};
    Ref<SharedData> Data;
    float CreativeCameraChangeValue = 0.0f; ///< Degrees added to a camera's field of view for recording.
    std::vector<Ref<VirtualCamera>> Cameras;
    std::vector<float> NormalFOV; ///< One for each camera.
    std::vector<Ref<SceneObject>> ForRelease;
    std::vector<Ref<SceneObject>> ForRecording;
    std::vector<Ref<Image>> ForRecordingImages; ///< Invisible while recording, though they still take taps.
    std::vector<Ref<SceneObject>> ForDebug;

    /// Takes the cameras' present fields of view as the normal ones.
    void GetNormalFOV();

    void OnWake() override;

    FIELDS(AppMode, Data, CreativeCameraChangeValue, Cameras, NormalFOV, ForRelease, ForRecording, ForRecordingImages,
           ForDebug)

private:
    void SwitchObjects() const;
    void SetFieldsOfView() const;
};

} // namespace Client
