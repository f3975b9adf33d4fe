/*
 * Leads from the map either into the ride or back to the garage view. Both buttons check one flag,
 * which is set by the first press of start and not cleared here.
 */
#include "game/screens/menu/level_map_screen.hpp"

#include "engine/core/text_format.hpp"
#include "game/data/scene_data.hpp"
#include "game/screens/main_menu_ui.hpp"

#include <utility>

namespace Client {

void LevelMapScreen::ManualStart() {
    startButton->ClickEvent.Add(this, &LevelMapScreen::OnStartButtonClick);
    backButton->ClickEvent.Add(this, &LevelMapScreen::OnBackButtonClick);
}

void LevelMapScreen::UpdateLevelText(int level) {
    levelText->SetText(FormatText("Level {0}", level + 1));
}

void LevelMapScreen::OnStartButtonClick() {
    // Reads the flag and sets it in one step, so a second press cannot load the ride twice.
    if (!std::exchange(_isLeaving, true)) {
        LoadRide();
        PlayClick();
    }
}

void LevelMapScreen::OnBackButtonClick() {
    // Going back would bring up the menu while the ride is loading.
    if (_isLeaving) {
        return;
    }
    TurnCameraTo(CameraType::InGarage, *SharedData::SceneData()->GarageCameraPoint);
    SetShowState(false);
    _ui->IdleRewardScreen->SetShowState(true);
    _ui->MainMenuScreen->OnOpenMainMenuButtonClick();
    PlayClick();
}

} // namespace Client
