#pragma once

#include "engine/core/object.hpp"
#include "engine/ecs/entity_world.hpp"
#include "game/utility/namespaces.hpp"

namespace Client {

class AudioService;
class GameUI;
class MainMenuUI;
class SharedData;
class TemplateFactory;

/// How systems reach the screens of whichever module is loaded.
class UiProvider final : public Object {
public:
    UiProvider(SharedData& data, TemplateFactory& templateFactory, AudioService& audioService, EntityWorld& world)
        : _ecsWorld(world), _shaderData(data), _templateFactory(templateFactory), _audioService(audioService) {}

    /// Each is empty unless its module is loaded.
    const Ref<Client::GameUI>& GameUI() const { return _gameUI; }
    const Ref<Client::MainMenuUI>& MainMenuUI() const { return _mainMenuUI; }

    /// Registers a root and starts its screens. Null takes the registration back.
    void SetGameUi(Client::GameUI* gameUI);
    void SetMainMenuUi(Client::MainMenuUI* mainMenuUI);

private:
    EntityWorld& _ecsWorld;
    SharedData& _shaderData;
    TemplateFactory& _templateFactory;
    AudioService& _audioService;
    Ref<Client::GameUI> _gameUI;
    Ref<Client::MainMenuUI> _mainMenuUI;
};

} // namespace Client
