#include "game/services/module_loader.hpp"

#include "engine/async/scheduler.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/scenes.hpp"
#include "game/data/dependencies_singleton.hpp"
#include "game/services/game_cleaner.hpp"

namespace Client {
namespace {

constexpr float kFirstLoadDelay = 1.5f;

/// Lets the cover reach the screen, and the systems serve the last requests of the old module.
constexpr int kCoverFrames = 5;

} // namespace

void ModuleLoader::OnStart() {
    DependenciesSingleton::Instance().ModuleLoader = this;
    StartRoutine(*this, LoadFirstModule());
}

Task<> ModuleLoader::LoadFirstModule() {
    co_await Wait::Seconds(kFirstLoadDelay);
    Task<> load = Swap(_menuScene, &GameCleaner::CleanAfterGame, _loadingScreen, {});
    co_await load;
}

void ModuleLoader::LoadMenuModule(Callback onLoaded) {
    StartSwap(_menuScene, &GameCleaner::CleanAfterGame, std::move(onLoaded));
}

void ModuleLoader::LoadGameModule(Callback onLoaded) {
    StartSwap(_gameScene, &GameCleaner::CleanAfterMenu, std::move(onLoaded));
}

void ModuleLoader::StartSwap(const std::string& scene, CleanUp cleanUp, Callback onLoaded) {
    if (!std::exchange(_isSwapping, true)) {
        StartRoutine(*this, Swap(scene, cleanUp, _moduleLoadingScreen, std::move(onLoaded)));
    }
}

Task<> ModuleLoader::Swap(std::string scene, CleanUp cleanUp, Ref<SceneObject> cover, Callback onLoaded) {
    // However the swap ends, by its last step, an error or the loader's end, it lets go of the cover and the guard;
    // otherwise the player would be left behind the cover for good.
    struct Release {
        Ref<ModuleLoader> Loader;
        Ref<SceneObject> Cover;
        ~Release() {
            if (Loader) {
                Loader->_isSwapping = false;
            }
            try {
                if (Cover) {
                    Cover->SetActive(false);
                }
            } catch (const std::exception& error) {
                Log::Error(error.what());
            }
        }
    } const release{this, cover};
    cover->SetActive(true);
    co_await Wait::Frames(kCoverFrames);
    if (!_previousLoadedScene.empty()) {
        std::invoke(cleanUp, *DependenciesSingleton::Instance().GameCleaner);
    }
    co_await UnloadPreviousModule();

    _previousLoadedScene = scene;
    co_await Scenes::LoadAdditive(scene);
    if (Time::Scale() == 0.0f) { // Whatever froze the old module went with it, and cannot undo that any more.
        Time::SetScale(1.0f);
    }
    if (onLoaded) {
        onLoaded();
    }
}

Task<> ModuleLoader::UnloadPreviousModule() {
    if (!_previousLoadedScene.empty()) {
        DependenciesSingleton::Instance().SceneData = nullptr;
        co_await Scenes::Unload(_previousLoadedScene);
        DependenciesSingleton::Instance().GameCleaner->CleanAfterUnload();
    }
}

} // namespace Client
