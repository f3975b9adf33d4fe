/*
 * Shows what a ride has brought in and offers to pay it once more for an advertisement. On each
 * showing, UpdateInfo takes the amounts from the derived screen's KeptTakings, fills the texts and
 * saves. An exit that goes through TryBeginLeaving sets _isLeaving, and from then on no
 * advertisement can be started here.
 */
#include "game/screens/ride/result_screen.hpp"

#include "engine/core/text_format.hpp"
#include "engine/scene/scene_object.hpp"
#include "game/components/ledger.hpp"
#include "game/services/rewarded_ads_api.hpp"

#include <string>

namespace Client {

void ResultScreen::ManualStart() {
    adRewardButton->ClickEvent.Add(this, &ResultScreen::AdRewardButtonTap);
    adRewardButton->SetInteractable(true);
    ShowScreen.Add(this, &ResultScreen::UpdateInfo);
}

bool ResultScreen::TryBeginLeaving() {
    if (_isLeaving) {
        return false;
    }
    _isLeaving = true;
    Data->SaveSoon(); // With the next level, when the level-complete screen advances to it.
    return true;
}

void ResultScreen::UpdateInfo() {
    const Takings takings = KeptTakings();
    adRewardButton->Owner().SetActive(true);
    rewardMoneyText->SetText(FormatText("<sprite=0>{0:0}", takings.Money));
    killedText->SetText(FormatText("{0:0}", Run().KilledOnLevel));

    // On a level without loot spots, both loot labels are hidden instead of showing a zero.
    const bool hadLootSpots = !Data->RideLevel().LootSpots.empty();
    lootedText->Owner().SetActive(hadLootSpots);
    lootedText->SetText(takings.LootedMoney);
    gasolineLootedText->Owner().SetActive(hadLootSpots);
    gasolineLootedText->SetText(takings.LootedGasoline);
    Data->SaveSoon(); // The ride's takings are booked by now, and a crash on this screen must not take them back.
}

void ResultScreen::AdRewardButtonTap() {
    if (_isLeaving) {
        return;
    }
    // The screen may be gone by the time the advertisement ends, so the reference is tested when
    // the callback runs.
    const auto payIfStillThere = [screen = Ref<ResultScreen>{this}] {
        if (screen) {
            screen->PayAdReward();
        }
    };
    RewardedAdsApi::Instance->ShowRewardedAd(payIfStillThere, std::string{AdSource()});
}

void ResultScreen::PayAdReward() {
    // Hidden before paying, so the reward is not offered again until UpdateInfo next runs.
    adRewardButton->Owner().SetActive(false);
    // The sum comes from Run() and not from the texts: 100 in LevelMoney and 40 in
    // AllLootSpotMoney add 140.
    Send(AddCurrencyRequest{Run().LevelMoney + Run().AllLootSpotMoney});
    Send(AddGasolineRequest{Run().AllLootSpotGasoline});
    Data->SaveSoon();
}

} // namespace Client
