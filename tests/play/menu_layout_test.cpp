/*
 * Plays through the menu at several window sizes and checks that label text is neither clipped nor
 * pushed off the window, then covers the level map and how panels close. The layout tests launch a
 * game, bring up a panel and hand over to one shared check that waits before it measures. Later
 * taps depend on the screens earlier ones left open.
 */
#include "engine/core/screen.hpp"
#include "engine/core/text_format.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "game/components/flow.hpp"
#include "game/screens/main_menu_ui.hpp"
#include "game/utility/collections.hpp"
#include "support/game.hpp"

#include <gmock/gmock.h>

namespace Testing {
namespace {

// Applied to the data through the scenario. The idle reward level stays one below the last index,
// so there is still a next upgrade for its panel to show.
void GiveTheLargestNumbers(SharedData& data) {
    PlayerData& player = *data.PlayerData;
    player.Currency = 99'999'999.0;
    player.Gasoline = 99'999.0;
    player.EventLevelIdx = 999;
    player.ZoneIdx = 1;
    player.MissionIdx = Utility::LastIndex(data.StaticData->Missions) - 2;
    player.IdleRewardLevel = Utility::LastIndex(data.StaticData->IdleRewardsData->Rewards) - 1;
    for (auto& [type, level] : player.UpgradesLevel) {
        level = data.Upgrade(type).MaxLevel;
    }
}

// Waits first, so that a panel set moving by the caller has half a second to settle. Labels inside
// a ScrollView may lie outside the window, but must not be clipped either.
void ExpectEveryLabelWhole(Game& game) {
    game.Wait(500ms);
    const Rect window{{}, Vec2{Screen::Size()}};
    for (const Label* label : game.Object("MainMenuUI").FindAllInChildren<Label>()) {
        EXPECT_FALSE(label->IsClipped()) << label->Text();
        if (!label->Owner().FindInParents<ScrollView>()) {
            const Rect place = label->Area().ScreenRect();
            // Holds when the window cuts nothing off: in a 1280 wide window, a label from 1200 to
            // 1300 intersects as 1200 to 1280 and fails.
            EXPECT_EQ(place.Intersection(window), place) << label->Text();
        }
    }
}

TEST(MenuLayout, NoLabelIsClippedOnAnyScreen) {
    for (const Scenario& scenario : {InMenu(), InMenu().With(GiveTheLargestNumbers)}) {
        Game game{scenario};
        const MainMenuUI& menu = game.Object("MainMenuUI").GetComponent<MainMenuUI>();
        menu.IdleRewardScreen->UpdateTimer(8 * 3600);

        for (const glm::ivec2& size : {glm::ivec2{1280, 720}, glm::ivec2{960, 720}, glm::ivec2{2400, 1080}}) {
            game.Runtime().Resize(size);
            // Each opening button is followed by the one that closes its screen, so the list ends
            // where it began and can be replayed at the next size.
            for (const char* button :
                 {"openUpgradesButton", "hideUpgradesButton", "garageButton", "backButton", "goToMapButton",
                  "backButton", "missionsButton", "closePanelButton", "settingsButton", "closeButton"}) {
                SCOPED_TRACE(FormatText("{0} at {1}x{2}", button, size.x, size.y));
                game.Tap(button);
                ExpectEveryLabelWhole(game);
            }
        }
    }
}

TEST(MenuLayout, EveryMissionAndEveryTutorialSentenceFits) {
    Game game{InMenu()};
    const MainMenuUI& menu = game.Object("MainMenuUI").GetComponent<MainMenuUI>();
    for (const TutorialStep step : AllValues<TutorialStep>()) {
        menu.ShowTutorialScreen(step);
    }
    menu.MissionScreen->SetShowState(true);
    for (const Asset<MissionData>& mission : game.Data().StaticData->Missions) {
        menu.MissionScreen->InitMissionData(mission, 0);
        ExpectEveryLabelWhole(game);
    }
}

TEST(Menu, TheMapPinsEveryLevelUpToTheNextAndNamesIt) {
    for (const int levelsDone : {0, 3, 20}) {
        SCOPED_TRACE(levelsDone);
        Game game{InMenu().With([levelsDone](SharedData& data) { data.PlayerData->EventLevelIdx = levelsDone; })};
        game.Tap("goToMapButton");
        EXPECT_EQ(game.Text("LevelMapScreen/levelText"), FormatText("Level {0}", levelsDone + 1));
        const std::vector<Ref<SceneObject>>& pins =
            Filter<GarageProvider>{game.World()}.First().Get<GarageProvider>().Pins;
        // An empty list would let the loop below pass without checking anything. With 3 levels
        // done, pins 0 to 3 must be active and later ones not.
        ASSERT_FALSE(pins.empty());
        for (int pin = 0; pin < std::ssize(pins); ++pin) {
            EXPECT_EQ(pins[pin]->IsActiveSelf(), pin <= levelsDone) << "pin " << pin;
        }
    }
}

TEST(Menu, ATapOnAScreensBackdropClosesItAndOneOnItsPanelDoesNot) {
    for (const auto& [button, screen] :
         {std::pair{"settingsButton", "SettingScreen"}, {"missionsButton", "MissionScreen"}}) {
        SCOPED_TRACE(screen);
        Game game{InMenu()};
        game.Tap(button);
        game.Wait(500ms);
        // The panel has to be tapped first, because the backdrop tap further down closes the
        // screen.
        game.TapBlindly(std::string{screen} + "/Panel");
        game.Wait(500ms);
        EXPECT_TRUE(game.IsShown(screen));
        game.TapAt(game.Object(std::string{screen} + "/Backdrop")
                       .GetComponent<RectTransform>()
                       .ScreenRect()
                       .At({0.02f, 0.5f}));
        game.WaitUntil(Hidden(screen), 1s);
    }
}

} // namespace
} // namespace Testing
