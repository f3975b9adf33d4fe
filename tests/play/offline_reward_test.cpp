/*
 * Checks the money earned while the player is away, using a local HTTP server whose Date header
 * stands in for network time. A test sets the server's answer, launches a game whose save holds a
 * last-seen stamp, and steps frames until the time has arrived. The seconds between stamp and
 * answer become loot, which is collected and compared with the player's money, tasks and save. Two
 * further tests raise the reward's level with fuel and need no time of their own.
 */
#include "game/utility/collections.hpp"
#include "support/game.hpp"
#include "support/loopback_server.hpp"

#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

namespace Testing {
namespace {

constexpr const char* kNoon = "Tue, 14 Nov 2023 12:00:00 GMT";
constexpr const char* kHalfPastNoon = "Tue, 14 Nov 2023 12:30:00 GMT";
// The same moment as kNoon, in milliseconds since the Unix epoch.
constexpr const char* kNoonStamp = "1699963200000";

/// A player whose time server can be exchanged between two launches.
class OfflineReward : public testing::Test {
protected:
    // Replaces the running server, destroying the previous one. It must be called before a game is
    // launched, since the options read the URL from _server, which starts out empty.
    void Serve(const std::optional<HttpAnswer>& answer) { _server.emplace(answer); }

    Scenario LastSeenAt(const std::string& stamp) {
        return InMenu()
            .WithOptions([this](RuntimeOptions& options) { options.TimeUrl = _server->Url(); })
            .With([stamp](SharedData& data) {
                data.PlayerData->IdleRewardTimeKey = stamp;
                // Index 1 is the level a new player stands at. Fixing it at 10 a minute for at
                // most 60 minutes keeps the expected sums independent of the content: 30 minutes
                // are worth 300, and the time is capped at 3600 seconds.
                data.StaticData->IdleRewardsData->Rewards.at(1) = {.MoneyPerMinute = 10, .MaxMinutes = 60};
            });
    }

    /// The server lives in real time, so these frames are played slowly.
    static bool GetsNetworkTime(Game& game, int frames = 5000) {
        // Stops at the first frame that has the time, or when the frames run out. With a sleep of
        // at least 1 ms each, 5000 frames leave the server five real seconds or more.
        for (int frame = 0; frame < frames && !game.Player().IsTimerGot; ++frame) {
            std::this_thread::sleep_for(1ms);
            game.Step();
        }
        return game.Player().IsTimerGot;
    }

private:
    std::optional<LoopbackServer> _server;
};

TEST_F(OfflineReward, TimeAwayIsPaidOnce) {
    Serve(HttpAnswer{.Date = kHalfPastNoon});
    Game game{LastSeenAt(kNoonStamp)};
    ASSERT_TRUE(GetsNetworkTime(game));
    // Noon to half past is 1800 seconds, and this wait adds one more: the timer reads 30:01, while
    // the loot, 300.17, is still shown as 300.
    game.Wait(1100ms);
    EXPECT_EQ(game.Text("timeText"), "Timer: 30:01");
    EXPECT_EQ(game.Text("lootedText"), "Looted: <sprite=0>300");

    const double money = game.Player().Currency;
    game.Tap("collectButton");
    // The second tap finds the loot already taken and must not pay again.
    game.Tap("collectButton");
    EXPECT_EQ(game.Player().Currency, money + 300.0);
    EXPECT_EQ(game.Player().Tasks[TaskType::GetMoneyFromIdle].CurrentValue, 300);
    game.Step(2);
    EXPECT_EQ(game.SavedPlayer().Currency, money + 300.0) << "collected loot is saved at once";

    // The server still answers half past twelve, the time of the collection, so no seconds have
    // built up since.
    game.Restart();
    ASSERT_TRUE(GetsNetworkTime(game));
    EXPECT_EQ(game.Player().IdleRewardSeconds, 0);

    // The server is exchanged between the two launches. Ten minutes later by its clock gives 600
    // seconds, with 2 allowed for time spent in play.
    game.Restart([this] { Serve(HttpAnswer{.Date = "Tue, 14 Nov 2023 12:40:00 GMT"}); });
    ASSERT_TRUE(GetsNetworkTime(game));
    EXPECT_NEAR(game.Player().IdleRewardSeconds, 600, 2);
}

TEST_F(OfflineReward, CountsByTheStampAndTheAnswer) {
    // Unusable or future stamps count as no time away. The hugely negative stamp lies so far back
    // that a plain 64-bit subtraction from noon would overflow; it must end at the cap of 3600. An
    // error status still counts if it carries a date, here 1800 seconds.
    const struct {
        const char* Name;
        std::optional<HttpAnswer> Answer;
        const char* Stamp;
        std::optional<int> Seconds; ///< None when there is no network time.
    } cases[] = {
        {"first launch", HttpAnswer{.Date = kNoon}, "", 0},
        {"stamp is no number", HttpAnswer{.Date = kNoon}, "12 o'clock", 0},
        {"stamp in the future", HttpAnswer{.Date = kNoon}, "1799963200000", 0},
        {"away for ages", HttpAnswer{.Date = kNoon}, "-9223372036854775807", 3600},
        {"error status with a date", HttpAnswer{503, kHalfPastNoon}, kNoonStamp, 1800},
        {"bad date", HttpAnswer{.Date = "half past noon"}, kNoonStamp, {}},
        {"empty date", HttpAnswer{.Date = ""}, kNoonStamp, {}},
        {"no answer", LoopbackServer::kNeverAnswers, kNoonStamp, {}},
    };
    for (const auto& [name, answer, stamp, seconds] : cases) {
        SCOPED_TRACE(name);
        Serve(answer);
        Game game{LastSeenAt(stamp)};
        // Where no time is expected, 300 frames are enough, which spares the full wait for an
        // answer that never comes.
        EXPECT_EQ(GetsNetworkTime(game, seconds ? 5000 : 300), seconds.has_value());
        EXPECT_EQ(game.Player().IdleRewardSeconds, seconds.value_or(0));
        if (!seconds) {
            game.Restart();
            // A launch without network time must keep the old stamp, or the time away would be
            // lost to the next launch that has it.
            EXPECT_EQ(game.Player().IdleRewardTimeKey, stamp);
        }
    }
}

TEST_F(OfflineReward, FractionsOfACoinAreCarriedToTheNextCollection) {
    Serve(HttpAnswer{.Date = kNoon});
    Game game{LastSeenAt(kNoonStamp)};
    ASSERT_TRUE(GetsNetworkTime(game));
    // The first collection pays 16 and carries 0.67. The second is then worth 17.33 and pays 17.
    for (const double paid : {16.0, 17.0, 16.0}) { // 100 seconds at 10 a minute are worth 16.67.
        const double money = game.Player().Currency;
        // Set one short, so that the hundredth second comes from the game's own timer.
        game.Player().IdleRewardSeconds = 99;
        game.WaitUntil({"a second has passed", [](Game& game) { return game.Player().IdleRewardSeconds == 100; }});
        game.Tap("collectButton");
        EXPECT_EQ(game.Player().Currency - money, paid);
    }
}

TEST(OfflineRewardLevel, RisesOnlyAsFarAsTheFuelPays) {
    Game game{InMenu().With([](SharedData& data) {
        // Enough for a single raise from level 1, with 1 left over. The further clicks below must
        // change neither level nor fuel.
        data.PlayerData->Gasoline = data.StaticData->IdleRewardsData->Rewards.at(1).PriceInGas + 1.0;
    })};
    game.Tap("openUpgradesButton");
    game.Tap("upgradeButton");
    game.Tap("upgradeButton");
    game.ForceClick("upgradeButton");
    EXPECT_EQ(game.Player().IdleRewardLevel, 2);
    EXPECT_EQ(game.Text("gasolineText"), "1");
    game.Step(2);
    ASSERT_TRUE(std::filesystem::exists(game.SaveFile())) << "a raised level is saved at once";
    const Data::PlayerData saved = game.SavedPlayer();
    EXPECT_EQ(saved.IdleRewardLevel, 2);
    EXPECT_EQ(saved.Gasoline, 1.0) << "with the fuel it cost";

    game.Tap("hideUpgradesButton");
    game.ForceClick("collectButton");
    game.Tap("collectButton");
    EXPECT_EQ(game.Player().Tasks[TaskType::GetMoneyFromIdle].CurrentValue, 0);
}

TEST(OfflineRewardLevel, EndsAtTheLast) {
    Game game{InMenu().With([](SharedData& data) {
        data.PlayerData->Gasoline = 10'000.0;
        // One tap reaches the last level. Level and fuel are noted after it, so a later tap that
        // still charged fuel would show.
        data.PlayerData->IdleRewardLevel = Utility::LastIndex(data.StaticData->IdleRewardsData->Rewards) - 1;
    })};
    game.Tap("openUpgradesButton");
    game.Tap("upgradeButton");
    const int level = game.Player().IdleRewardLevel;
    const double fuel = game.Player().Gasoline;

    game.Restart();
    game.Tap("openUpgradesButton");
    EXPECT_FALSE(game.IsShown("nextUpgradePanel"));
    game.Tap("upgradeButton");
    EXPECT_EQ(game.Player().IdleRewardLevel, level);
    EXPECT_EQ(game.Player().Gasoline, fuel);
}

} // namespace
} // namespace Testing
