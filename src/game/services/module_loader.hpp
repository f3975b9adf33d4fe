#pragma once

#include "engine/async/task.hpp"
#include "engine/scene/scene_object.hpp"
#include "game/utility/namespaces.hpp"

#include <functional>
#include <string>

namespace Client {

class GameCleaner;

/// Keeps one of the two modules, the menu or the game, loaded beside the base scene. It loads the menu by itself
/// shortly after the start.
class ModuleLoader final : public Component {
public:
    using Callback = std::function<void()>;

    /// Both return at once, and are ignored during another swap. The module that is already there is loaded afresh.
    /// The callback runs when the new scene has woken, before its first frame.
    void LoadMenuModule(Callback onLoaded = {});
    void LoadGameModule(Callback onLoaded = {});

    bool IsSwapping() const { return _isSwapping; }

    Task<> UnloadPreviousModule();

    void OnStart() override;

private:
    using CleanUp = void (GameCleaner::*)() const;

    Task<> LoadFirstModule();
    void StartSwap(const std::string& scene, CleanUp cleanUp, Callback onLoaded);
    Task<> Swap(std::string scene, CleanUp cleanUp, Ref<SceneObject> cover, Callback onLoaded);

    std::string _menuScene;
    std::string _gameScene;
    Ref<SceneObject> _loadingScreen;
    Ref<SceneObject> _moduleLoadingScreen;
    std::string _previousLoadedScene;
    bool _isSwapping = true; ///< The first load counts as one.

    FIELDS(_menuScene, _gameScene, _loadingScreen, _moduleLoadingScreen)
};

} // namespace Client
