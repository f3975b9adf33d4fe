/*
 * Lets an automatic player go through the campaign and checks its difficulty: winnable without
 * long repetition, the first level by the tutorial alone, the first boss not without upgrades.
 * FinishRide returns the outcome of one ride, TriesToWin repeats it for one level, and each test
 * runs once per seed.
 */
#include "support/auto_player.hpp"
#include "support/repeats.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace Testing {
namespace {

constexpr int kMostTries = 4;

/// Rides until the level is won, by way of the garage. Gives up, and returns one more, after `kMostTries`.
int TriesToWin(AutoPlayer& player, int level) {
    for (int tries = 1; tries <= kMostTries; ++tries) {
        const RideResult ride = player.FinishRide();
        // A lost ride must leave the player on the same level.
        EXPECT_EQ(ride.Level, level);
        if (ride.IsWon) {
            return tries;
        }
    }
    return kMostTries + 1;
}

/// The parameter is the seed.
class Campaign : public testing::TestWithParam<int> {};

TEST_P(Campaign, IsWonFromAFirstLaunchWithSetbacksButNoGrind) {
    Game game{Scenario{}.WithSeed(GetParam())};
    AutoPlayer player{game};
    const std::vector<Asset<ZoneData>>& zones = game.Data().StaticData->Zones;
    int level = 0;
    for (const Asset<ZoneData>& zone : zones) {
        int losses = 0;
        for (size_t index = 0; index < zone->Levels.size(); ++index) {
            const int tries = TriesToWin(player, ++level);
            // Going on after a failure would leave the level counter out of step with the game, so
            // the test stops here.
            ASSERT_LE(tries, level == 1 ? 1 : kMostTries) << "level " << level;
            losses += tries - 1;
        }
        // The first zone may be won without a loss, but each later one has to cost at least one
        // ride in total.
        EXPECT_TRUE(zone == zones.front() || losses > 0) << zone->ZoneName << " is a walkover";
    }
    EXPECT_EQ(level, 12);
    EXPECT_FALSE(player.HasCheated());

    player.PlayUntil(Shown("startButton"), 60s);
    for (int mission = 1; const PlayerData::MissionProgressData& progress : game.Player().Missions) {
        EXPECT_TRUE(progress.IsRewardTaken) << "mission " << mission;
        ++mission;
    }
    for (const Asset<UpgradeData>& upgrade : game.Data().StaticData->AllUpgrades) {
        EXPECT_TRUE(upgrade->IsNotUpgraded || upgrade->GetLevel() > 1) << upgrade->UpgradeName << " is out of reach";
    }
}

TEST_P(Campaign, TheTutorialAloneWinsTheFirstLevelAndPaysForItsPurchases) {
    Game game{Scenario{}.WithSeed(GetParam())};
    AutoPlayer player{game, {.UsesSkills = false, .VisitsLootSpots = false, .BuysUpgrades = false}};
    EXPECT_TRUE(player.FinishRide().IsWon);
    EXPECT_GT(game.CarStat(StatType::Health).GetInPercent(), 0.3f);

    player.PlayUntil(Shown("startButton"), 60s);
    EXPECT_EQ(game.Player().UpgradesLevel[UpgradeType::Flamethrower], 1);
    EXPECT_EQ(game.Player().UpgradesLevel[UpgradeType::Attack], 1);
    EXPECT_TRUE(game.Player().Missions.front().IsRewardTaken);
}

TEST_P(Campaign, ACarWithNothingBeyondTheTutorialDoesNotGetPastTheFirstBoss) {
    Game game{Scenario{}.WithSeed(GetParam())};
    AutoPlayer player{game, {.BuysUpgrades = false}};
    const int bossLevel = static_cast<int>(game.Data().StaticData->Zones.front()->Levels.size());
    int level = 1;
    while (level <= bossLevel && TriesToWin(player, level) <= kMostTries) {
        ++level;
    }
    EXPECT_GT(level, 1);
    // Beating the boss would have taken the counter to bossLevel + 1.
    EXPECT_LE(level, bossLevel);
}

// Range leaves out its end, so Repeats(3) giving 3 would mean the seeds 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Seeds, Campaign, testing::Range(1, 1 + Repeats(3)));

} // namespace
} // namespace Testing
