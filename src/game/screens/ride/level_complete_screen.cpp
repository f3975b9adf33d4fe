#include "game/screens/ride/level_complete_screen.hpp"

#include "engine/core/text_format.hpp"
#include "game/utility/collections.hpp"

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
    PlayerData& player = Player();
    const std::vector<Asset<ZoneData>>& zones = Data->StaticData->Zones;
    if (player.LevelIdx < Utility::LastIndex(zones.at(player.ZoneIdx)->Levels)) {
        ++player.LevelIdx;
    } else if (player.ZoneIdx < Utility::LastIndex(zones)) {
        ++player.ZoneIdx;
        player.LevelIdx = 0;
    }
    player.LevelTry = 0;
    ++player.EventLevelIdx;
    Run().IsGotLevelUp = false;
}

} // namespace Client
