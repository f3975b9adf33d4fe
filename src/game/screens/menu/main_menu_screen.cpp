#include "game/screens/menu/main_menu_screen.hpp"

#include "engine/ecs/filter.hpp"
#include "game/components/flow.hpp"
#include "game/components/tutorial.hpp"
#include "game/controls/counters.hpp"
#include "game/data/scene_data.hpp"
#include "game/data/sounds.hpp"
#include "game/screens/main_menu_ui.hpp"

namespace Client {

void MainMenuScreen::Initialize(MainMenuUI& ui, SharedData& data, AudioService& audioService, EntityWorld& world) {
    MenuScreen::Initialize(ui, data, audioService, world);
    UpdateMoneyText(Player().Currency);
    UpdateGasolineText(Player().Gasoline);
    notSavedGo->SetActive(data.IsSaveHeldBack());
}

void MainMenuScreen::ManualStart() {
    settingsButton->ClickEvent.Add(this, &MainMenuScreen::OnSettingsButtonClick);
    goToMapButton->ClickEvent.Add(this, &MainMenuScreen::OnGoToMapButtonClick);
    missionsButton->ClickEvent.Add(this, &MainMenuScreen::OnMissionsButtonClick);
    garageButton->ClickEvent.Add(this, &MainMenuScreen::OnOpenGarageButtonClick);
    ShowScreen.Add(this, &MainMenuScreen::UpdateView);
}

void MainMenuScreen::UpdateMoneyText(double moneyCount) {
    ShowAmount(*moneyText, moneyCount);
}

void MainMenuScreen::UpdateGasolineText(double amount) {
    ShowAmount(*gasolineText, amount);
}

void MainMenuScreen::SetStateOfMainMenuButtons(bool state) {
    mainMenuButtons->SetActive(state);
    garageButton->Owner().SetActive(true);
    UpdateInternalView();
}

void MainMenuScreen::DisableAll() {
    SetStateOfMainMenuButtons(false);
    garageScreen->SetActive(false);
}

void MainMenuScreen::UpdateView() {
    currentZonePanel->UpdateInfoByData(Data->CurrentLevel(), Player().EventLevelIdx);
    garageButton->Owner().SetActive(true);
    UpdateInternalView();
}

void MainMenuScreen::UpdateInternalView() {
    buttonCanvas->OverrideSorting = false;
    const bool isRewardWaiting = Run().IsHaveRewardForMission();
    missionsAttentionGo->SetActive(isRewardWaiting);

    const bool areMissionsInReach =
        !garageScreen->IsActiveInHierarchy() && missionsButton->Owner().IsActiveInHierarchy();
    if (isRewardWaiting && areMissionsInReach && !Player().TutrorialStates[TutorialStep::GoToMission]) {
        Send(StartTutorialRequest{TutorialStep::GoToMission});
    }
}

void MainMenuScreen::OnOpenMainMenuButtonClick() {
    DisableAll();
    PlayClick();
    SetStateOfMainMenuButtons(true);
}

void MainMenuScreen::OnOpenGarageButtonClick() {
    DisableAll();
    PlayClick();
    _audioService->Stop(Sounds::CarSound);
    _ui->IdleRewardScreen->SetInfoShowState(false);
    _ui->IdleRewardScreen->SetShowState(false);
    garageScreen->SetActive(true);
}

void MainMenuScreen::OnSettingsButtonClick() {
    _ui->SettingScreen->SetShowState(true);
    PlayClick();
}

void MainMenuScreen::OnMissionsButtonClick() {
    _ui->MissionScreen->SetShowState(true);
    PlayClick();
}

void MainMenuScreen::OnGoToMapButtonClick() {
    TurnCameraTo(CameraType::ToMap, *SharedData::SceneData()->MapCameraPoint);
    PlayClick();
    SetStateOfMainMenuButtons(false);
    _ui->IdleRewardScreen->SetShowState(false);
    _ui->LevelMapScreen->SetShowState(true);
    _ui->LevelMapScreen->UpdateLevelText(Player().EventLevelIdx);
    ShowPinsUpTo(Player().EventLevelIdx);
}

void MainMenuScreen::ShowPinsUpTo(int level) const {
    for (const auto& [entity, garage] : Filter<GarageProvider>{*_ecsWorld}) {
        for (int pin = 0; pin < std::ssize(garage.Pins); ++pin) {
            garage.Pins[pin]->SetActive(pin <= level);
        }
    }
}

} // namespace Client
