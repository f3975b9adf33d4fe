/*
 * Plays the part of an advertisement network with a card from the game's own templates.
 * LoadRewarded hands over an advertisement or an error, and Show then starts Present, which ends
 * in Closed, or Refuse, which ends in FailedToOpen. Callbacks and events come after a wait of at
 * least one frame, not inside the call that asked. Once Destroy has been called, neither routine
 * raises its event.
 */
#include "engine/platform/local_ads.hpp"

#include "engine/async/scheduler.hpp"
#include "engine/content/content.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/ad_card.hpp"
#include "engine/scene/scenes.hpp"

#include <utility>

namespace Engine {
namespace {

constexpr const char* kCardTemplate = "templates/ui/ad_card.yaml";

// The callback is taken by value, so that the coroutine still has it after the wait.
Task<> CallNextFrame(std::function<void()> callback) {
    co_await Wait::Frames(1);
    callback();
}

class LocalRewardedAd final : public RewardedAd, public std::enable_shared_from_this<LocalRewardedAd> {
public:
    explicit LocalRewardedAd(std::string unitId)
        : _unitId(std::move(unitId)), _template(Content::Load<ObjectTemplate>(kCardTemplate)) {}

    bool CanShow() const override { return !_isUsed && !_isDestroyed; }
    std::string ResponseInfo() const override { return "the local card for unit " + _unitId; }

    void Show(std::function<void()> onReward) override {
        // This must be settled before _isUsed is set, or CanShow would refuse the first showing as
        // well. A showing refused because of OpenError uses the advertisement up too.
        std::string error = CanShow() ? LocalAds::Get().OpenError : "The advertisement has been used.";
        _isUsed = true;
        StartRoutine(LocalAds::Get(), error.empty() ? Present(shared_from_this(), std::move(onReward))
                                                    : Refuse(shared_from_this(), std::move(error)));
    }

    void Destroy() override { _isDestroyed = true; }

private:
    // These hold the advertisement themselves, since its owner lets go of it inside a handler.
    static Task<> Present(std::shared_ptr<LocalRewardedAd> ad, std::function<void()> onReward) {
        SceneObject& object = Scenes::Instantiate(*ad->_template);
        object.KeepAcrossScenes();
        const Ref<AdCard> card = &object.GetComponent<AdCard>();
        // The wait comes first, so even a card that is over at once lasts a frame. Destroy takes
        // effect at the next look.
        do {
            co_await Wait::Frames(1);
        } while (!card->IsOver() && !ad->_isDestroyed);

        card->Owner().Destroy();
        // The card is gone by now, but a destroyed advertisement gives no reward and does not
        // raise Closed.
        if (ad->_isDestroyed) {
            co_return;
        }
        if (card->WasWatched() && onReward) {
            RunGuarded(onReward);
        }
        ad->Closed.Raise();
    }

    static Task<> Refuse(std::shared_ptr<LocalRewardedAd> ad, std::string error) {
        co_await Wait::Frames(1);
        // Looked at after the wait, so a Destroy during that frame still silences the failure.
        if (!ad->_isDestroyed) {
            ad->FailedToOpen.Raise(error);
        }
    }

    std::string _unitId;
    Asset<ObjectTemplate> _template;
    bool _isUsed = false;
    bool _isDestroyed = false;
};

} // namespace

void LocalAds::Initialize(std::function<void()> onDone) {
    StartRoutine(*this, CallNextFrame(std::move(onDone)));
}

void LocalAds::LoadRewarded(const std::string& unitId, const AdRequest& /*request*/, LoadCallback onLoaded) {
    StartRoutine(*this, Load(unitId, std::move(onLoaded)));
}

Task<> LocalAds::Load(std::string unitId, LoadCallback onLoaded) const {
    co_await Wait::Frames(1);
    std::shared_ptr<RewardedAd> ad;
    // Read after the wait, so the value at that moment counts, not the one when loading was asked
    // for.
    std::string error = LoadError;
    try {
        // The constructor loads the card's template and may throw; the pointer then stays null and
        // the message goes to the callback.
        ad = error.empty() ? std::make_shared<LocalRewardedAd>(std::move(unitId)) : nullptr;
    } catch (const std::exception& mistake) { // In the card's template.
        error = mistake.what();
    }
    onLoaded(std::move(ad), std::move(error));
}

} // namespace Engine
