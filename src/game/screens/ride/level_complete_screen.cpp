#include "game/screens/ride/level_complete_screen.hpp"

#include "engine/core/text_format.hpp"

namespace Client {

void LevelCompleteScreen::ManualStart() {
    ResultScreen::ManualStart();
    getRewardAndGoToTheMainMenu->ClickEvent.Add(this, &LevelCompleteScreen::GetRewardAndGoToNextLevelButtonTap);
    hideScreenAndGoToMainMenuButton->ClickEvent.Add(this, &LevelCompleteScreen::HideScreenAndGoToMainMenuButtonTap);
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
    Player().MoveToNextLevel();
    Run().IsGotLevelUp = false;
}

} // namespace Client
