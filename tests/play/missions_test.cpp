/*
 * Claims mission rewards through the menu and checks what the player holds before and after. Task
 * progress is written into the player's data at launch, so missions can be made claimable without
 * riding. The tests then follow the mission index, the attention mark, the payment and the task
 * counters, partly across a restart.
 */
#include "engine/widgets/rect_transform.hpp"
#include "support/game.hpp"

#include <gmock/gmock.h>

#include <set>

namespace Testing {
namespace {

/// What a mission's kind of reward adds to.
double Holding(const PlayerData& player, const MissionData& mission) {
    // Turns the three kinds of reward into one number, so that a caller can subtract before from
    // after. For an upgrade this is its level, which a reward raises by 1.
    switch (mission.MissionRewardType) {
    case MissionRewardType::Money: return player.Currency;
    case MissionRewardType::Gasoline: return player.Gasoline;
    default: return player.UpgradesLevel[mission.RewardCarUpgrade];
    }
}

TEST(Missions, TasksAreCountedUntilTheRewardCanBeClaimed) {
    Game game{InMenu().With([](SharedData& data) {
        data.PlayerData->Currency = 1000.0;
        data.PlayerData->Tasks[TaskType::CompleteLevel].CurrentValue = 1;
    })};
    game.Tap("missionsButton");
    EXPECT_TRUE(game.IsShown("Task1/checkImageGo"));
    EXPECT_EQ(game.Text("Task2/currentAndGoalValueText"), "1/2");
    EXPECT_FALSE(game.IsShown("Task3"));
    // A task still stands at 1/2, so this tap must leave the mission index at 0.
    game.Tap("getRewardButton");
    EXPECT_EQ(game.Player().MissionIdx, 0);
    game.Tap("closePanelButton");

    game.Tap("garageButton");
    game.Tap("AttackCard/buyButton");
    game.Tap("GarageScreen/backButton");
    EXPECT_TRUE(game.IsShown("missionsAttentionGo"));
    // The mark has to come back from saved progress, as nothing is tapped between the launch and
    // the check.
    game.Restart();
    EXPECT_TRUE(game.IsShown("missionsAttentionGo"));

    game.Tap("missionsButton");
    game.Tap("getRewardButton");
    EXPECT_EQ(game.Player().MissionIdx, 1);
    EXPECT_TRUE(game.IsShown("Mission1/checkImageGo"));
    EXPECT_FALSE(game.IsShown("missionsAttentionGo"));
}

TEST(Missions, EachIsInViewAndPaysItsRewardOnceTheLastIncluded) {
    Game game{InMenu().With([](SharedData& data) {
        for (auto& [type, progress] : data.PlayerData->Tasks) {
            // Fills the counters far enough for the missions to be claimed one after another
            // without playing.
            progress.CurrentValue = 100'000;
        }
    })};
    const PlayerData& player = game.Player();
    const std::vector<Asset<MissionData>>& missions = game.Data().StaticData->Missions;
    const auto onScreen = [&game](const std::string& path) {
        return game.Object(path).GetComponent<RectTransform>().ScreenRect();
    };

    game.Tap("missionsButton");
    std::set<MissionRewardType> kindsPaid;
    for (const Asset<MissionData>& mission : missions) {
        SCOPED_TRACE(mission->Id);
        game.Wait(500ms);
        // MissionIdx counts from 0 and the entries from 1, so index 0 looks up Mission1. The index
        // moves on with each claim, and the wait above gives the list time to scroll to the new
        // entry.
        const Rect entry = onScreen(FormatText("Mission{0}", player.MissionIdx + 1));
        // The part of the entry inside the scroll area must be as wide as the entry itself, give
        // or take 1, so an entry cut off at the side fails.
        EXPECT_NEAR(entry.Intersection(onScreen("scrollRect")).Size().x, entry.Size().x, 1.0f);

        const double before = Holding(player, *mission);
        game.Tap("getRewardButton");
        EXPECT_EQ(Holding(player, *mission) - before, mission->IsCarUpgradeReward ? 1.0 : mission->RewardValue);
        kindsPaid.insert(mission->MissionRewardType);
    }
    EXPECT_EQ(kindsPaid.size(), 3U);
    // One more than the starting 100,000: an upgrade paid as a reward has itself counted as a
    // nitro upgrade.
    EXPECT_EQ(player.Tasks[TaskType::UpgradeSkillNitro].CurrentValue, 100'001);

    // Copied as a number, because it is compared after the restart. With the last reward paid,
    // further claims must add nothing, in this launch or the next.
    const double money = player.Currency;
    game.Tap("getRewardButton");
    game.Restart();
    game.Tap("missionsButton");
    game.Tap("getRewardButton");
    EXPECT_EQ(game.Player().Currency, money);
    EXPECT_EQ(game.Player().MissionIdx, 11);
}

TEST(Missions, AnUpgradeRewardCountsTowardsTheMissionsOnlyWhenItRaisesASkill) {
    struct Case {
        UpgradeType Reward;
        bool IsSkillInContent; ///< What the upgrade's content says, which is not what decides.
        std::optional<TaskType> Counted;
    };
    constexpr int kDone = 100'000;
    // The content flag is set against the expected result in each case: Nitro is marked as no
    // skill yet counts, while Health and DetectRange are marked as skills and do not.
    for (const Case& reward : {Case{UpgradeType::Nitro, false, TaskType::UpgradeSkillNitro},
                               Case{UpgradeType::Health, true, {}}, Case{UpgradeType::DetectRange, true, {}}}) {
        SCOPED_TRACE(ToString(reward.Reward));
        Game game{InMenu().With([reward](SharedData& data) {
            MissionData& first = *data.StaticData->Missions.front();
            first.MissionRewardType = MissionRewardType::CarUpgrade;
            first.IsCarUpgradeReward = true;
            first.RewardCarUpgrade = reward.Reward;
            data.Upgrade(reward.Reward).IsSkill = reward.IsSkillInContent;
            // Makes the altered first mission claimable and gives all counters the same start, so
            // a change in any of them shows.
            for (auto& [type, progress] : data.PlayerData->Tasks) {
                progress.CurrentValue = kDone;
            }
        })};
        const int level = game.Player().UpgradesLevel[reward.Reward];
        game.Tap("missionsButton");
        game.Tap("getRewardButton");
        game.Step();
        EXPECT_EQ(game.Player().UpgradesLevel[reward.Reward], level + 1);
        for (const auto& [type, progress] : game.Player().Tasks) {
            // An empty Counted equals no task type, so for Health and DetectRange each counter
            // must still be 100,000. For Nitro its one task must read 100,001.
            EXPECT_EQ(progress.CurrentValue, type == reward.Counted ? kDone + 1 : kDone) << ToString(type);
        }
    }
}

} // namespace
} // namespace Testing
