/*
 * Plays rewarded advertisements through AdsSdk and checks what the game hears and what the player
 * can touch. A test loads an ad, steps a frame so that the answer arrives, shows it, and then lets
 * time pass or taps the card. The handlers and the reward callback append to Heard, so its
 * contents give both the events and their order. Failures are provoked by setting the error
 * strings of LocalAds before the call.
 */
#include "engine/core/time.hpp"
#include "engine/platform/ad_card.hpp"
#include "engine/platform/input.hpp"
#include "engine/platform/local_ads.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "support/test_run.hpp"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Holds an advertisement as the game does: it lets go of it from inside the handler that reports its end.
class LocalAdsTest : public testing::Test, public Object {
protected:
    void Load() {
        // The answer comes in a later frame, so Ad stays unset until the test steps.
        AdsSdk::Get().LoadRewarded("unit", {}, [this](std::shared_ptr<RewardedAd> ad, const std::string& error) {
            Ad = std::move(ad);
            if (!Ad) {
                Heard.push_back("not loaded: " + error);
                return;
            }
            Ad->Closed.Add(this, [this] { End("closed"); });
            Ad->FailedToOpen.Add(this, [this](const std::string& reason) { End("not opened: " + reason); });
        });
    }

    void LoadAndShow() {
        Load();
        Run.Step();
        ASSERT_TRUE(Ad && Ad->CanShow());
        Ad->Show([this] { Heard.emplace_back("reward"); });
        EXPECT_FALSE(Ad->CanShow());
    }

    void End(const std::string& how) {
        // The fixture gives up its ad while the ad's own handler is still running, so whatever
        // raises the event has to cope with that.
        Ad->Destroy();
        Ad.reset();
        Heard.push_back(how);
    }

    void Tap(const Vec2& point) {
        Input::Get().SendPointer({PointerEvent::Kind::Press, point});
        Input::Get().SendPointer({PointerEvent::Kind::Release, point});
        Run.Step(2);
    }

    static bool IsCardShown() { return !Scenes::FindAll<AdCard>().empty(); }

    template <class T>
    static T& OnCard(std::string_view name) {
        // With no card up, at() throws std::out_of_range, so this is for use while the card is
        // shown.
        return Scenes::FindAll<AdCard>().at(0)->Owner().FindChild(name)->GetComponent<T>();
    }

    Testing::TestRun Run;
    std::shared_ptr<RewardedAd> Ad;
    std::vector<std::string> Heard;
};

TEST_F(LocalAdsTest, WatchingFiveSecondsPaysOnceEvenWhileTheGameIsPaused) {
    Time::SetScale(0);
    LoadAndShow();
    Run.Wait(4.9f);
    // 0.1 of the five seconds is left and reads as 1, so the countdown rounds up. It has moved
    // although the time scale is 0.
    EXPECT_EQ(OnCard<Label>("adCountdownText").Text(), "1");
    EXPECT_THAT(Heard, IsEmpty());
    Run.Wait(6);
    EXPECT_THAT(Heard, ElementsAre("reward", "closed"));
    EXPECT_FALSE(IsCardShown());
}

TEST_F(LocalAdsTest, TheCardSwallowsTapsAndClosingItEarlyPaysNothing) {
    int tapsBehind = 0;
    Run.Place("{Rect: {}, Canvas: {SortingOrder: 20000}, Children: [{Rect: {Anchor: Stretch}, Button: {}}]}")
        .FindInChildren<Button>()
        ->Clicked.Add(this, [&tapsBehind] { ++tapsBehind; });
    LoadAndShow();
    Run.Wait(4);
    Tap({640, 360});
    EXPECT_EQ(tapsBehind, 0);

    // Four seconds is short of the five that pay, so closing now must bring no reward.
    Tap(OnCard<RectTransform>("adCloseButton").ScreenRect().Center());
    Run.Wait(2);
    EXPECT_THAT(Heard, ElementsAre("closed"));
    // The same tap now reaches the button, which proves that the card was what held it back
    // before.
    Tap({640, 360});
    EXPECT_EQ(tapsBehind, 1);
}

TEST_F(LocalAdsTest, DestroyingItTakesTheCardAwayWithoutAWord) {
    LoadAndShow();
    Ad->Destroy();
    // Long enough for the reward and the end to have come, had the ad still been running.
    Run.Wait(6);
    EXPECT_THAT(Heard, IsEmpty());
    EXPECT_FALSE(IsCardShown());
}

TEST_F(LocalAdsTest, AnswersAndFailuresComeInALaterFrame) {
    LocalAds::Get().LoadError = "no fill";
    AdsSdk::Get().Initialize([this] { Heard.emplace_back("ready"); });
    Load();
    EXPECT_THAT(Heard, IsEmpty());
    Run.Step();
    EXPECT_THAT(Heard, ElementsAre("ready", "not loaded: no fill"));

    Heard.clear();
    LocalAds::Get().LoadError.clear();
    LocalAds::Get().OpenError = "busy";
    LoadAndShow();
    // Show() cannot succeed here, but the handler must not hear of it before a later frame.
    EXPECT_THAT(Heard, IsEmpty());
    EXPECT_FALSE(IsCardShown());
    Run.Wait(6);
    EXPECT_THAT(Heard, ElementsAre("not opened: busy"));
}

} // namespace
} // namespace Engine
