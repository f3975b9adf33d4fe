/*
 * Builds widgets from YAML written in the tests, drives them by direct calls and taps, and checks
 * what they show. A component's fields refer to child objects by name, so each snippet brings the
 * children it needs. A game in its menu runs underneath and supplies data, time and input.
 */
#include "engine/content/content.hpp"
#include "engine/scene/object_template.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/image.hpp"
#include "game/controls/movable_panel.hpp"
#include "game/screens/menu/level_up_screen.hpp"
#include "game/screens/ride/pause_panels.hpp"
#include "support/game.hpp"

#include <gtest/gtest.h>

namespace Testing {
namespace {

/// Screens and panels that the game carries and no content uses.
class SpareWidgets : public testing::Test {
protected:
    static SceneObject& Place(const std::string& yaml) {
        return Scenes::Instantiate(*Content::Parse<ObjectTemplate>(yaml));
    }

    // GoogleTest makes a new fixture for each test, so each starts with its own game.
    Game game{InMenu()};
};

TEST_F(SpareWidgets, AStatPanelAddsTheRaisedValueOnlyWhenItIsHigher) {
    const auto& panel = Place(R"(
PauseStatPanel: {IconImage: Icon, StatNameText: Title, ValueText: Base, DifValueText: Raised}
Children:
  - {Name: Icon, Rect: {}, Image: {}}
  - {Name: Title, Use: templates/ui/text.yaml}
  - {Name: Base, Use: templates/ui/text.yaml}
  - {Name: Raised, Use: templates/ui/text.yaml})")
                            .GetComponent<PauseStatPanel>();
    // The base comes first and the raised value in brackets: 30 over 20 gives "20[30]". Fractions
    // are shown times 100, so 0.25 and 0.5 give "%25[%50]". Equal values leave the brackets out.
    const struct {
        float Value, BaseValue;
        bool IsPercent;
        const char* Text;
    } cases[] = {{30, 20, false, "20[30]"}, {0.5f, 0.25f, true, "%25[%50]"}, {20, 20, false, "20"}};
    for (const auto& [value, baseValue, isPercent, text] : cases) {
        panel.UpdateInfoByData({}, value, baseValue, isPercent);
        std::string shown;
        // The texts are joined as they are found, so the title must stay blank for the values
        // alone to match.
        for (const Label* label : panel.Owner().FindAllInChildren<Label>()) {
            shown += label->Text();
        }
        EXPECT_EQ(shown, text);
    }
}

TEST_F(SpareWidgets, AnUpgradePanelShowsAPipForEachLevelAndReportsATapOnce) {
    auto& panel = Place(R"(
PauseUpgradePanel: {UpgradeImage: Select, SelectButton: Select, BackgroundLevels: [Slot1, Slot2, Slot3], Levels: [Pip1, Pip2, Pip3]}
Use: templates/ui/screen.yaml
Canvas: {SortingOrder: 800}
Children:
  - {Name: Select, Use: templates/ui/button.yaml}
  - {Name: Slot1}
  - {Name: Slot2}
  - {Name: Slot3}
  - {Name: Pip1}
  - {Name: Pip2}
  - {Name: Pip3})")
                      .GetComponent<PauseUpgradePanel>();
    const Asset<UpgradeData> upgrade = game.Data().StaticData->AllUpgrades.at(0);
    upgrade->MaxLevel = 2;
    // Going from level 2 down to 1 shows that an update also takes pips away. With a maximum of 2,
    // Slot2 and Pip1 stay while Slot3 and Pip2 go.
    panel.UpdateInfoByData(upgrade, 2);
    panel.UpdateInfoByData(upgrade, 1);
    EXPECT_TRUE(game.IsShown("Slot2") && game.IsShown("Pip1"));
    EXPECT_FALSE(game.IsShown("Slot3") || game.IsShown("Pip2"));

    std::vector<const UpgradeData*> selected;
    panel.SelectUpgrade.Add(&panel, [&](const UpgradeData& data, const Transform&) { selected.push_back(&data); });
    game.Step();
    game.Tap("Select");
    // Two updates came before this tap. Had each hooked the button anew, the list would hold the
    // upgrade twice.
    EXPECT_EQ(selected, std::vector<const UpgradeData*>{&*upgrade});
}

TEST_F(SpareWidgets, TheLevelUpScreenFillsItsBarAndClosesOnOk) {
    auto& screen = Place(R"(
LevelUpScreen: {OkButton: Fine, LevelText: Rank, LevelProgressBarImage: Experience}
Name: LevelUp
Use: templates/ui/screen.yaml
Canvas: {SortingOrder: 800}
Children:
  - {Name: Rank, Use: templates/ui/text.yaml}
  - {Name: Experience, Rect: {}, Image: {}}
  - {Name: Fine, Use: templates/ui/button.yaml})")
                       .GetComponent<LevelUpScreen>();
    // A reference, so the checks below see the bar as it moves.
    const float& fill = game.Object("LevelUp/Experience").GetComponent<Image>().FillAmount;
    game.Player().PlayerLevel = 3;
    game.Player().Experience = static_cast<float>(game.Run().ExperienceToNextLevel()) / 2.0f;
    int taps = 0;
    screen.OkButtonTap.Add(&screen, [&taps] { ++taps; });
    screen.Inject(game.Data());
    screen.Init();

    screen.SetShowState(true);
    game.Wait(0.1s);
    EXPECT_EQ(game.Text("Rank"), "3");
    // Half the experience needed starts the bar at 0.5. It has not moved after 0.1 s, and two more
    // seconds fill it.
    EXPECT_EQ(fill, 0.5f);
    game.Wait(2s);
    EXPECT_EQ(fill, 1.0f);
    game.Tap("Fine");
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(game.IsShown("LevelUp"));
}

TEST_F(SpareWidgets, APanelThatIsCalledBackOnItsWayEndsAtTheStart) {
    MovablePanel slide;
    // The panel starts at 5, between the ends at 1 and 9, so its direction can be read from x
    // alone.
    slide.Panel = &Place("{Position: [5, 0, 0]}");
    slide.StartPoint = &Place("{Position: [1, 0, 0]}");
    slide.EndPoint = &Place("{Position: [9, 0, 0]}");
    slide.SetTime(2.0f);
    slide.MoveToEnd();
    game.Wait(0.5s);
    EXPECT_GT(slide.Panel->Position().x, 5.0f);

    slide.SetTime(0.5f);
    // The panel is called back 0.5 s into a 2 s trip, and this move has to replace that one. The
    // wait below outlasts both, so an outward move still running would have pulled the panel away
    // from x = 1.
    slide.MoveToStart();
    game.Wait(2s);
    EXPECT_EQ(slide.Panel->Position(), slide.StartPoint->Position());
}

} // namespace
} // namespace Testing
