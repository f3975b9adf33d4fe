/*
 * Stores the root it is given before calling Init with the shared services, so the getters already
 * return it while its screens start.
 */
#include "game/services/ui_provider.hpp"

#include "game/screens/game_ui.hpp"
#include "game/screens/main_menu_ui.hpp"

namespace Client {

void UiProvider::SetGameUi(Client::GameUI* gameUI) {
    _gameUI = gameUI;
    if (gameUI) {
        gameUI->Init(_shaderData, _audioService, _ecsWorld);
    }
}

void UiProvider::SetMainMenuUi(Client::MainMenuUI* mainMenuUI) {
    _mainMenuUI = mainMenuUI;
    if (mainMenuUI) {
        mainMenuUI->Init(_shaderData, _templateFactory, _audioService, _ecsWorld);
    }
}

} // namespace Client
