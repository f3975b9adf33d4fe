#include "game/screens/ride/result_screen.hpp"

#include "engine/core/text_format.hpp"
#include "engine/scene/scene_object.hpp"
#include "game/components/ledger.hpp"
#include "game/services/rewarded_ads_api.hpp"

#include <utility>

namespace Client {

void ResultScreen::ManualStart() {
    adRewardButton->ClickEvent.Add(this, &ResultScreen::AdRewardButtonTap);
    adRewardButton->SetInteractable(true);
    ShowScreen.Add(this, &ResultScreen::UpdateInfo);
}

bool ResultScreen::TryBeginLeaving() {
    return !std::exchange(_isLeaving, true);
}

void ResultScreen::UpdateInfo() {
    const Takings takings = KeptTakings();
    adRewardButton->Owner().SetActive(true);
    rewardMoneyText->SetText(FormatText("<sprite=0>{0:0}", takings.Money));
    killedText->SetText(FormatText("{0:0}", Run().KilledOnLevel));

    const bool hadLootSpots = !Data->RideLevel().LootSpots.empty();
    lootedText->Owner().SetActive(hadLootSpots);
    lootedText->SetText(takings.LootedMoney);
    gasolineLootedText->Owner().SetActive(hadLootSpots);
    gasolineLootedText->SetText(takings.LootedGasoline);
}

void ResultScreen::AdRewardButtonTap() {
    if (_isLeaving) {
        return;
    }
    const auto payIfStillThere = [screen = Ref<ResultScreen>{this}] {
        if (screen) {
            screen->PayAdReward();
        }
    };
    RewardedAdsApi::Instance->ShowRewardedAd(payIfStillThere, std::string{AdSource()});
}

void ResultScreen::PayAdReward() {
    adRewardButton->Owner().SetActive(false);
    Send(AddCurrencyRequest{Run().LevelMoney + Run().AllLootSpotMoney});
    Send(AddGasolineRequest{Run().AllLootSpotGasoline});
}

} // namespace Client
