#include "game/screens/ride/level_complete_screen.hpp"

#include "engine/core/text_format.hpp"

namespace Client {

void LevelCompleteScreen::ManualStart() {
    ResultScreen::ManualStart();
    getRewardAndGoToTheMainMenu->ClickEvent.Add(this, &LevelCompleteScreen::GetRewardAndGoToNextLevelButtonTap);
    hideScreenAndGoToMainMenuButton->ClickEvent.Add(this, &LevelCompleteScreen::HideScreenAndGoToMainMenuButtonTap);
    ShowScreen.Add(this, &LevelCompleteScreen::SaveTheNextLevel);
}

void LevelCompleteScreen::OnDestroy() {
    if (Data) { // Left some other way than by its buttons: the player is still on the level that was won.
        Data->SetSavesNextLevel(false);
    }
    ResultScreen::OnDestroy();
}

void LevelCompleteScreen::SaveTheNextLevel() {
    Data->SetSavesNextLevel(true);
}

ResultScreen::Takings LevelCompleteScreen::KeptTakings() const {
    constexpr std::string_view kLooted = "<sprite=0>{0:0} ";
    const RuntimeData& run = Run();
    return {run.LevelMoney + run.AllLootSpotMoney, FormatText(kLooted, run.AllLootSpotMoney),
            FormatText(kLooted, run.AllLootSpotGasoline)};
}

void LevelCompleteScreen::GetRewardAndGoToNextLevelButtonTap() {
    if (TryBeginLeaving()) {
        AdvanceLevel();
        LeaveForNewRide();
    }
}

void LevelCompleteScreen::HideScreenAndGoToMainMenuButtonTap() {
    if (TryBeginLeaving()) {
        AdvanceLevel();
        LeaveForGarage();
    }
}

void LevelCompleteScreen::AdvanceLevel() {
    Data->SetSavesNextLevel(false);
    Player().MoveToNextLevel();
    Run().IsGotLevelUp = false;
}

} // namespace Client
