/*
 * Checks which stages of a car upgrade are visible at a given level. Each case spells the expected
 * result as a string with one character per stage; the test builds the view from that string, lets
 * the provider update it, and reads the stages back into the same notation.
 */
#include "game/components/car.hpp"

#include "engine/scene/scenes.hpp"
#include "game/data/player_data.hpp"
#include "support/test_run.hpp"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Client;

TEST(UpgradeView, ShowsTheStagesThatTheLevelHasEarnedAndReturnsTheLast) {
    const struct {
        bool IsReplace;
        int Level;
        std::string_view Stages; ///< '#' is shown, '.' is hidden, and '?' is missing.
    } cases[] = {
        {false, 0, "...."}, {false, 2, "##.."}, {false, 6, "####"}, {true, 0, "..."}, {true, 0, "#"},
        {true, 2, ".#."},   {true, 7, "..#"},   {true, 2, ".?#"},   {true, 1, "?.."}, {true, 1, ""},
    };
    const TestRun run;
    for (const auto& [isReplace, level, stages] : cases) {
        SCOPED_TRACE(testing::Message() << stages << " at level " << level);
        UpgradeView view{.IsReplace = isReplace};
        for (const char stage : stages) {
            view.UpgradeViews.emplace_back(stage == '?' ? nullptr : &Scenes::CreateObject("Stage"));
        }
        CarProvider car;
        car.Upgrades.Add(UpgradeType::Armor, view);
        PlayerData player;
        player.UpgradesLevel.Add(UpgradeType::Armor, level);

        const SceneObject* returned = car.UpdateView(player, UpgradeType::Armor);
        std::string shown;
        // The view's references name the objects that the provider switches, so the test can read
        // the outcome from its own view.
        for (const Ref<SceneObject>& stage : view.UpgradeViews) {
            shown += stage ? (stage->IsActiveSelf() ? '#' : '.') : '?';
        }
        EXPECT_EQ(shown, stages);
        // In "##.." the last '#' is at index 1, so that stage must come back. A string without
        // '#', such as "?..", demands null.
        const size_t last = stages.rfind('#');
        EXPECT_EQ(returned, last == std::string_view::npos ? nullptr : view.UpgradeViews[last].Get());
    }
}

} // namespace
} // namespace Testing
