#pragma once

#include "engine/async/task.hpp"
#include "engine/async/wait.hpp"
#include "engine/content/content.hpp"
#include "engine/scene/scene_object.hpp"
#include "game/utility/namespaces.hpp"

#include <string>
#include <vector>

namespace Client {

/// Loads content on demand. An asset's address is its path, and its label the folder it is in. A failed load is
/// thrown where it is awaited.
class AssetLoadService {
public:
    template <class T>
    using Handle = std::vector<Asset<T>>;

    template <class T>
    static Task<Asset<T>> LoadAsset(std::string key) {
        co_await Wait::StartOfFrame();
        co_return Content::Load<T>(key);
    }

    /// One asset a frame, so that no frame takes long.
    template <class T>
    static Task<Handle<T>> LoadAssets(std::string label) {
        Handle<T> assets;
        for (const std::string& path : Content::FilesIn(label)) {
            Asset<T> asset = co_await LoadAsset<T>(path);
            assets.push_back(std::move(asset));
        }
        co_return assets;
    }

    template <class T>
    static void ReleaseAssets(Handle<T>& handle) {
        for (const Asset<T>& asset : std::exchange(handle, {})) {
            Content::Get().Release(asset.Get());
        }
    }

    static void ReleaseSceneObject(SceneObject& object) { object.Destroy(); }
};

} // namespace Client
