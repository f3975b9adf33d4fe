#include "game/screens/ride/level_complete_screen.hpp"

#include "engine/core/text_format.hpp"

namespace Client {

void LevelCompleteScreen::ManualStart() {
    ResultScreen::ManualStart();
    getRewardAndGoToTheMainMenu->ClickEvent.Add(this, &LevelCompleteScreen::GetRewardAndGoToNextLevelButtonTap);
    hideScreenAndGoToMainMenuButton->ClickEvent.Add(this, &LevelCompleteScreen::HideScreenAndGoToMainMenuButtonTap);
    ShowScreen.Add(this, &LevelCompleteScreen::SaveAsLeaving);
}

void LevelCompleteScreen::OnDestroy() {
    if (Data) { // Gone some other way than by its buttons: the player is still on the level that was won.
        Data->SaveAsLeftBy({});
    }
    ResultScreen::OnDestroy();
}

void LevelCompleteScreen::SaveAsLeaving() {
    Data->SaveAsLeftBy([](PlayerData& player) {
        player.MoveToNextLevel();
        // Until this step is done, the tutorial starts it on this screen, where it lets only the way to the garage
        // take taps, and that tap ends it. A game started again then goes on with the garage's steps.
        player.TutrorialStates.Set(TutorialStep::GoToGarage, true);
    });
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
    Data->SaveAsLeftBy({});
    Player().MoveToNextLevel();
    Run().IsGotLevelUp = false;
}

} // namespace Client
