#pragma once

#include "engine/render/camera.hpp"
#include "engine/render/virtual_camera.hpp"
#include "engine/scene/scene_object.hpp"
#include "game/data/dependencies_singleton.hpp"
#include "game/data/kinds.hpp"
#include "game/data/serializable_dictionary.hpp"

namespace Client {

using VirtualCameraByType = SerializableDictionary<CameraType, Ref<VirtualCamera>>;

struct CameraSceneData {
    Ref<Camera> MainCamera;
    Ref<Engine::ShakeSource> ShakeSource;
    VirtualCameraByType Cameras;

    FIELDS(MainCamera, ShakeSource, Cameras)
};

/// What the rest of the game needs from a module's scene. Each module has one.
class SceneData final : public Component {
public:
    Client::CameraSceneData CameraSceneData;
    Ref<Transform> TemplateSpawnPoint;
    Ref<Transform> GarageCameraPoint;
    Ref<Transform> MapCameraPoint;

    void OnWake() override { DependenciesSingleton::Instance().SceneData = this; }

    FIELDS(CameraSceneData, TemplateSpawnPoint, GarageCameraPoint, MapCameraPoint)
};

/// The parent for whatever is spawned into the loaded module, so that it goes when the module does.
inline Transform* SpawnParent() {
    return &*DependenciesSingleton::Instance().SceneData->TemplateSpawnPoint;
}

} // namespace Client
