#pragma once

#include "engine/ecs/filter.hpp"
#include "engine/scene/scenes.hpp"
#include "game/components/flow.hpp"
#include "game/components/level.hpp"
#include "game/data/shared_data.hpp"
#include "game/services/template_factory.hpp"

namespace Client {

struct RestartGameRequest {};

/// Starts again from the base scene. What has not been saved is lost.
class RestartGameSystem final : public System {
public:
    void Run() override {
        for (const Entity request : _filter) {
            _data->ResetData();
            Scenes::LoadSingle(Scenes::ActiveSceneName());
            request.Remove<RestartGameRequest>();
        }
    }

private:
    Injected<SharedData> _data{this};
    Filter<RestartGameRequest> _filter{this};
};

/// Clears the level away when another is asked for. It belongs before the level spawner, which takes the requests.
class DisposeLevelSystem final : public System {
public:
    void Run() override {
        if (_spawnRequestFilter.IsEmpty() && _restartRequestFilter.IsEmpty()) {
            return;
        }
        for (auto [entity, level] : _currentLevelFilter) {
            _templateFactory->Despawn(entity);
        }
    }

private:
    Injected<TemplateFactory> _templateFactory{this};
    Filter<SpawnLevelRequest> _spawnRequestFilter{this};
    Filter<RestartLevelRequest> _restartRequestFilter{this};
    Filter<LevelProvider, CurrentLevelTag> _currentLevelFilter{this};
};

/// Changes no camera: whoever changes the state does that.
class ChangeCameraByGameStateSystem final : public System {
    Filter<GameStateChangedEvent> _filter{this};
};

/// Does nothing, since a level starts without a tap.
class TapToStartLevelSystem final : public System {};

} // namespace Client
