/*
 * Plays the rewarded ad on the screens that end a ride and checks the wallet, the save and the
 * events file afterwards. EndRide brings up the screen and sets known takings, the tests then tap
 * the ad button and wait, and whatever is in the wallet after that came from the reward.
 */
#include "engine/platform/files.hpp"
#include "engine/platform/local_ads.hpp"
#include "game/components/level.hpp"
#include "game/data/dependencies_singleton.hpp"
#include "game/data/settings.hpp"
#include "game/services/module_loader.hpp"
#include "support/game.hpp"

#include <gmock/gmock.h>

namespace Testing {
namespace {

constexpr double kKillMoney = 30;
constexpr double kScavengedMoney = 40;
constexpr double kScavengedFuel = 6;

// The takings are written only after the screen has had a second to appear, so they replace what
// the ride itself earned. The wallet is emptied last, which lets the tests compare the balance
// with the constants directly.
void EndRide(Game& game, bool isWon) {
    if (isWon) {
        game.World().NewEntity().Add<LevelCompleteRequest>();
    } else {
        game.DestroyCar();
    }
    game.Wait(1s);
    game.Run().LevelMoney = kKillMoney;
    game.Run().AllLootSpotMoney = kScavengedMoney;
    game.Run().AllLootSpotGasoline = kScavengedFuel;
    game.Player().Currency = game.Player().Gasoline = 0;
}

std::string Events(const Game& game) {
    return ReadFile(game.DataFolder() / "analytics.jsonl");
}

TEST(Advertisement, WatchedToTheEndPaysTheTakingsOnceOnEitherScreen) {
    for (const bool isWon : {true, false}) {
        SCOPED_TRACE(isWon ? "level complete" : "wrecked");
        Game game{AtLevel(2)};
        EndRide(game, isWon);
        game.Tap("adRewardButton");
        // A second tap straight away must not bring a second payout; the exact sums at the end
        // would show it.
        game.TapBlindly("adRewardButton");
        game.Wait(4s);
        EXPECT_EQ(game.Player().Currency, 0);
        const Data::PlayerData before = game.SavedPlayer();
        game.WaitUntil({"the reward is paid", [](Game& game) { return game.Player().Currency > 0; }}, 8s);
        game.Step(2);
        const Data::PlayerData saved = game.SavedPlayer();
        // The save is compared with the balance of the same moment. The full 30 + 40 = 70 is
        // required only after the longer wait below.
        EXPECT_EQ(saved.Currency, game.Player().Currency) << "a paid reward is saved at once";
        EXPECT_EQ(saved.Gasoline, game.Player().Gasoline);
        EXPECT_GT(saved.Currency, before.Currency);
        EXPECT_GT(saved.Gasoline, before.Gasoline);
        game.Wait(6s);
        EXPECT_EQ(game.Player().Currency, kKillMoney + kScavengedMoney);
        EXPECT_EQ(game.Player().Gasoline, kScavengedFuel);
        EXPECT_FALSE(game.IsShown("adRewardButton"));
    }
}

TEST(Advertisement, ClosedEarlyOrFailedPaysNothingAndTheButtonStays) {
    Game game{AtLevel(2)};
    game.Log.Expect("Rewarded ad failed to");
    EndRide(game, true);
    game.Tap("adRewardButton");
    game.Tap("adCloseButton");
    game.Wait(6s);

    // The ad that is already loaded fails to open, and loading the next one fails too. The tap
    // after that therefore finds no ad at all, which gives the third kind of failure.
    LocalAds::Get().OpenError = "no screen";
    LocalAds::Get().LoadError = "no fill";
    game.Tap("adRewardButton");
    game.Wait(6s);
    EXPECT_EQ(game.Log.Count("Rewarded ad failed to open full screen content with error : no screen"), 1);
    EXPECT_EQ(game.Log.Count("Rewarded ad failed to load an ad with error : no fill"), 1);

    game.Tap("adRewardButton");
    game.Wait(6s);
    EXPECT_EQ(game.Player().Currency, 0);
    EXPECT_TRUE(game.CanTap("adRewardButton"));
    EXPECT_THAT(Events(game),
                testing::HasSubstr(R"("Result":"Failed to show the rewarded ad.","Reason":"Rewarded ad not loaded"})"));
}

TEST(Advertisement, ARewardThatArrivesAfterItsScreenIsGoneIsDropped) {
    Game game{AtLevel(2)};
    EndRide(game, true);
    game.Tap("adRewardButton");
    // The menu replaces the screen while the ad is still running. The ad then finishes and is
    // recorded as shown, but the screen that would have paid is gone.
    DependenciesSingleton::Instance().ModuleLoader->LoadMenuModule();
    game.Wait(8s);
    EXPECT_THAT(Events(game), testing::HasSubstr("Showed successfully"));
    EXPECT_EQ(game.Player().Currency, 0);
}

TEST(Analytics, TheEventsFileHoldsEveryEventAndNeverTheKey) {
    Game game{InMenu().With([](SharedData& data) { data.PlayerData->Currency = 1000; })};
    game.Tap("garageButton");
    game.Tap("AttackRangeCard/buyButton");
    game.Tap("GarageScreen/backButton");
    game.StartRide();
    game.UseSkill(UpgradeType::SpeedUpMachineGun);
    EndRide(game, false);
    game.Tap("LevelFailedScreen/getRewardAndGoToTheMainMenu");
    game.WaitForModule();
    EndRide(game, true);
    game.Tap("adRewardButton");
    game.Wait(6s);

    // The whole file is compared, so an extra, missing or misplaced event fails as surely as a
    // wrong one.
    EXPECT_EQ(Events(game), R"({"event":"upgrade","parameters":{"AttackRange":"1"}}
{"event":"use_skill","parameters":{"SpeedUpMachineGun":"None"}}
{"event":"level_failed","parameters":{"1":"None"}}
{"event":"level_complete","parameters":{"1":"None"}}
{"event":"Ad_Request","parameters":{"source":"Level Completed Screen Double Reward"}}
{"event":"Ad_Result","parameters":{"source":"Level Completed Screen Double Reward","Result":"Showed successfully rewarded ad."}}
)");
    // The comparison above already rules the key out of the file; this rules it out of the log.
    EXPECT_EQ(game.Log.Count(Settings::Get().AnalyticsApiKey), 0);
}

} // namespace
} // namespace Testing
