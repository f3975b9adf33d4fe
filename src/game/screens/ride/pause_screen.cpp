/*
 * Handles the taps of the pause menu. Closing and leaving both check IsPaused first, then set time
 * running and hide the screen. Closing requests the state from before the pause; leaving has the
 * ride's earnings subtracted and goes to the garage. Opening the settings does not end the pause.
 */
#include "game/screens/ride/pause_screen.hpp"

#include "engine/core/time.hpp"
#include "game/components/flow.hpp"
#include "game/components/ledger.hpp"
#include "game/components/skills.hpp"
#include "game/screens/game_ui.hpp"

namespace Client {

void PauseScreen::ManualStart() {
    settingsButton->ClickEvent.Add(this, &PauseScreen::OnSettingsButtonClick);
    leaveButton->ClickEvent.Add(this, &PauseScreen::OnMainMenuButtonClick);
    returnButton->ClickEvent.Add(this, &PauseScreen::CloseScreen);
    continueButton->ClickEvent.Add(this, &PauseScreen::CloseScreen);
}

void PauseScreen::UpdateView() {
    pauseUpgradeDescriptionPanel->Owner().SetActive(false);
}

void PauseScreen::ShowUpgradeDescription(const UpgradeData& upgradeData, const Transform& place) {
    SceneObject& panel = pauseUpgradeDescriptionPanel->Owner();
    panel.SetPosition(place.Position());
    panel.SetActive(true);
    pauseUpgradeDescriptionPanel->UpdateInfoByData(upgradeData);
}

bool PauseScreen::IsPaused() const {
    // Both must hold, so a tap that comes after the screen is hidden or the state has changed
    // cannot subtract the earnings again.
    return ScreenIsShow() && Run().CurrentGameStateType == GameStateType::Pause;
}

void PauseScreen::CloseScreen() {
    if (!IsPaused()) {
        return;
    }
    Time::SetScale(1.0f);
    Send(SetGameStateRequest{Run().PreviousGameStateType});
    PlayClick();
    SetShowState(false);
}

void PauseScreen::OnSettingsButtonClick() {
    _ui->SecondSettingScreen->SetShowState(true);
    PlayClick();
}

void PauseScreen::OnMainMenuButtonClick() {
    if (!IsPaused()) {
        return;
    }
    Time::SetScale(1.0f);
    // With 120 in LevelMoney and 80 in AllLootSpotMoney, the two requests take back 200.
    Send(SubtractCurrencyRequest{Run().LevelMoney});
    Send(SubtractCurrencyRequest{Run().AllLootSpotMoney});
    Send(SubtractGasolineRequest{Run().AllLootSpotGasoline});
    Send(StopEarnEnergyRequest{});

    SetShowState(false);
    // The ride can be left in the middle of scavenging, and the panel has its own switch besides
    // the screen's.
    _ui->LootSpotScreen->SetShowState(false);
    _ui->LootSpotScreen->SetStateOfScavengingPanel(false);
    LeaveForGarage();
}

} // namespace Client
