/*
 * Holds at most one loaded ad and carries it through loading, showing and replacement. OnWake
 * starts the SDK, whose callback asks for the first ad; Accept stores what arrives and hooks up
 * the handlers that load the next. The initialization and load callbacks hold a Ref and test it,
 * since the component may be gone when they run.
 */
#include "game/services/rewarded_ads_api.hpp"

#include "engine/content/json.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/analytics.hpp"
#include "game/data/settings.hpp"

namespace Client {

void RewardedAdsApi::OnWake() {
    Instance = this;
    AdsSdk::Get().Initialize([self = Ref{this}] {
        if (self) {
            self->LoadRewardedAd();
        }
    });
}

const std::string& RewardedAdsApi::_adUnitId() const {
    return useTestKey ? Settings::Get().TestAdUnit : Settings::Get().PublisherAdUnit;
}

void RewardedAdsApi::LoadRewardedAd(std::function<void()> onload) {
    // The member is emptied before the new request, so until Accept stores another ad,
    // ShowRewardedAd reports "Rewarded ad not loaded".
    if (const auto held = std::exchange(_rewardedAd, nullptr)) {
        held->Destroy();
    }
    Log::Info("Loading the rewarded ad.");
    AdsSdk::Get().LoadRewarded(_adUnitId(), AdRequest{},
                               [self = Ref{this}, onload = std::move(onload)](auto ad, const std::string& error) {
                                   if (self) {
                                       self->Accept(std::move(ad), error, onload);
                                   }
                               });
}

void RewardedAdsApi::Accept(std::shared_ptr<RewardedAd> ad, const std::string& error,
                            const std::function<void()>& onload) {
    // A failure leaves _rewardedAd null and calls neither onload nor RewardStateChange, so a
    // caller waiting on onload hears nothing.
    if (!ad || !error.empty()) {
        Log::Error("Rewarded ad failed to load an ad with error : " + error);
        return;
    }
    Log::Info("Rewarded ad loaded with response : " + ad->ResponseInfo());
    _rewardedAd = std::move(ad);
    RegisterReloadHandler(*_rewardedAd);
    // The ad is stored and has its handlers by now, so onload and the listeners of the event can
    // already show it.
    if (onload) {
        onload();
    }
    RewardStateChange.Raise(true);
}

void RewardedAdsApi::RegisterReloadHandler(RewardedAd& ad) {
    ad.Closed.Add(this, [this] {
        Log::Info("Rewarded Ad full screen content closed.");
        LoadRewardedAd();
    });
    ad.FailedToOpen.Add(this, [this](const std::string& error) {
        Log::Error("Rewarded ad failed to open full screen content with error : " + error);
        LoadRewardedAd();
    });
}

void RewardedAdsApi::ShowRewardedAd(std::function<void()> callback, const std::string& source) {
    OrderedMap<std::string, std::string> parameters;
    parameters.Add("source", source);
    AnalyticsSdk::Get().ReportEvent("Ad_Request", WriteJson(parameters));

    if (_rewardedAd && _rewardedAd->CanShow()) {
        parameters.Add("Result", "Showed successfully rewarded ad.");
        // The report is built now and captured by value, because the map is local. It is sent
        // together with the reward, so an ad left early gives an Ad_Request without an Ad_Result.
        _rewardedAd->Show([result = WriteJson(parameters), callback = std::move(callback)] {
            AnalyticsSdk::Get().ReportEvent("Ad_Result", result);
            if (callback) {
                callback();
            }
        });
        return;
    }
    // On this path the callback is dropped without being called.
    parameters.Add("Result", "Failed to show the rewarded ad.");
    parameters.Add("Reason", _rewardedAd ? "Rewarded ad can not be shown" : "Rewarded ad not loaded");
    AnalyticsSdk::Get().ReportEvent("Ad_Result", WriteJson(parameters));
}

} // namespace Client
