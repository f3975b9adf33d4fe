#pragma once

#include "engine/core/event.hpp"
#include "engine/platform/advertisements.hpp"
#include "engine/scene/component.hpp"
#include "game/utility/namespaces.hpp"

#include <functional>
#include <memory>
#include <string>

namespace Client {

/// Keeps one rewarded advertisement ready, and loads the next when it has been shown. A failed load is not retried.
class RewardedAdsApi final : public Component {
public:
    static inline Ref<RewardedAdsApi> Instance;

    /// Raised with true after every load that succeeds.
    Event<bool> RewardStateChange;

    bool UseTestKey() const { return useTestKey; }
    static bool RewardIsReady() { return true; }

    void LoadRewardedAd(std::function<void()> onload = {});

    /// `callback` runs in a later frame, and only if the player earns the reward. `source` goes into the reports.
    void ShowRewardedAd(std::function<void()> callback, const std::string& source);

    void OnWake() override;

private:
    const std::string& _adUnitId() const;
    void Accept(std::shared_ptr<RewardedAd> ad, const std::string& error, const std::function<void()>& onload);
    void RegisterReloadHandler(RewardedAd& ad);

    bool useTestKey = true;
    std::shared_ptr<RewardedAd> _rewardedAd;

    FIELDS(useTestKey)
};

} // namespace Client
