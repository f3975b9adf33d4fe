/*
 * Turns seconds away into money at the current level's rate, and sells the next level for fuel.
 * InitData supplies the reward table and the level, and has to come before a refresh or a timer
 * tick, as both look up the current row. Collecting and upgrading change the player's data first
 * and then go through InitData again, so that texts, panels and buttons follow from the new state.
 */
#include "game/screens/menu/idle_reward_screen.hpp"

#include "engine/core/text_format.hpp"
#include "game/components/ledger.hpp"
#include "game/components/missions.hpp"
#include "game/utility/collections.hpp"
#include "game/utility/formatting.hpp"
#include "game/utility/numbers.hpp"

#include <cmath>

namespace Client {

void IdleRewardScreen::ManualStart() {
    openUpgradesButton->ClickEvent.Add(this, &IdleRewardScreen::OnOpenUpgradeButtonClick);
    collectButton->ClickEvent.Add(this, &IdleRewardScreen::OnCollectButtonClick);
    hideUpgradesButton->ClickEvent.Add(this, &IdleRewardScreen::OnHideUpgradesButtonClick);
    upgradeButton->ClickEvent.Add(this, &IdleRewardScreen::OnUpgradeButtonClick);
    ShowScreen.Add(this, &IdleRewardScreen::UpdateInfo);
    timeText->SetText("Timer: 00:00:00");
    lootedText->SetText("Looted: <sprite=0>0.0");
}

void IdleRewardScreen::InitData(const Asset<IdleRewardsData>& idleRewardsData, int idleRewardLevel) {
    _idleRewardsData = idleRewardsData;
    _idleRewardLevel = idleRewardLevel;
    UpdateInfo();
}

void IdleRewardScreen::UpdateTimer(int seconds) {
    // Kept so that UpdateButtons can judge the collect button between ticks.
    _seconds = seconds;
    timeText->SetText("Timer: " + Utility::ConvertToTime(static_cast<float>(seconds)));
    // Rounded down as a collection is, so 2.7 coins show as 2 and not as 3.
    lootedText->SetText(FormatText("Looted: <sprite=0>{0:0}", std::floor(MoneyFor(seconds))));
    UpdateButtons();
}

void IdleRewardScreen::UpdateInfo() {
    // The info panel is the opposite of the upgrade panel, so a refresh also brings it back after
    // the garage button has switched it off.
    SetInfoShowState(!upgradePanel->IsActiveSelf());
    lootInTimeText->SetText(FormatText("{0}  <sprite=0> per min.", Reward().MoneyPerMinute));
    currentUpgradePanel->UpdateInfo(Reward(), _idleRewardLevel);

    nextUpgradePanel->Owner().SetActive(HasNextLevel());
    if (HasNextLevel()) {
        nextUpgradePanel->UpdateInfo(_idleRewardsData->Rewards[_idleRewardLevel + 1], _idleRewardLevel + 1);
        // The price stands in the row of the level being left: at level 0, row 0 says what row 1
        // costs.
        upgradePriceText->SetText(FormatText("<sprite=0> {0}", Reward().PriceInGas));
    } else {
        upgradePriceText->SetText("Top level");
    }
    UpdateButtons();
}

void IdleRewardScreen::UpdateButtons() {
    upgradeButton->SetInteractable(CanUpgrade());
    // Needs one whole coin: at 2 per minute the button wakes after 30 seconds.
    collectButton->SetInteractable(MoneyFor(_seconds) >= 1.0f);
}

void IdleRewardScreen::OnCollectButtonClick() {
    // Counts the seconds in the player's data, not the copy from the last timer tick.
    const float earned = MoneyFor(Player().IdleRewardSeconds);
    double reward = std::floor(earned);
    notWhole += earned - std::floor(earned);
    if (notWhole > 1.0f) {
        ++reward;
        notWhole = 0.0f;
    }
    Send(AddCurrencyRequest{reward});
    if (reward > 0.0) { // A task event of 0 would count as 1.
        Send(TaskEvent{TaskType::GetMoneyFromIdle, Utility::TruncateToInt(reward)});
    }

    Player().IdleRewardSeconds = 0;
    // Cleared before InitData, whose refresh would otherwise leave the collect button enabled for
    // money already paid out.
    _seconds = 0;
    InitData(Data->StaticData->IdleRewardsData, Player().IdleRewardLevel);
    PlayClick();
    Data->SaveSoon();
}

void IdleRewardScreen::OnUpgradeButtonClick() {
    if (!CanUpgrade()) {
        return;
    }
    // The price has to be taken before the level goes up, because Reward() follows the level. The
    // fuel is deducted here, so the request below carries 0 and the refresh already sees the lower
    // amount.
    Player().Gasoline -= Reward().PriceInGas;
    Send(SubtractGasolineRequest{0.0});
    InitData(Data->StaticData->IdleRewardsData, ++Player().IdleRewardLevel);
    PlayClick();
    Data->SaveSoon();
}

void IdleRewardScreen::SwitchPanels(bool showsUpgrades) {
    SetUpgradesShowState(showsUpgrades);
    // Has to follow the switch, since the refresh reads the upgrade panel's state to set the info
    // panel.
    UpdateInfo();
    PlayClick();
}

float IdleRewardScreen::MoneyFor(int seconds) const {
    // The cast comes before the division to keep part minutes: 90 seconds at 2 per minute give 3,
    // where whole minutes would give 2.
    return static_cast<float>(seconds) / 60.0f * Reward().MoneyPerMinute;
}

bool IdleRewardScreen::HasNextLevel() const {
    // Also guards the lookup of the next row: with five rows, level 3 still has a next one and
    // level 4 does not.
    return _idleRewardLevel < Utility::LastIndex(_idleRewardsData->Rewards);
}

bool IdleRewardScreen::CanUpgrade() const {
    return HasNextLevel() && Player().Gasoline >= Reward().PriceInGas;
}

} // namespace Client
