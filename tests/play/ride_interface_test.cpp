#include "engine/content/content.hpp"
#include "engine/content/localization.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/widgets.hpp"
#include "support/game.hpp"

#include <gtest/gtest.h>

namespace Testing {
namespace {

constexpr float kSmallestButton = 56.0f;
constexpr float kSmallestText = 16.0f;

/// Every text can be read in full, and every button is large enough, on screen and not under another.
void ExpectWellLaidOut(Game& game, const std::string& screenName) {
    game.WaitUntil(Shown(screenName));
    game.Wait(1.5s);
    const SceneObject& screen = game.Object(screenName);
    for (const glm::ivec2& size : {glm::ivec2{960, 720}, {2400, 1080}, {1280, 720}}) {
        SCOPED_TRACE(screenName + " at a width of " + std::to_string(size.x));
        game.Runtime().Resize(size);
        for (const Label* label : screen.FindAllInChildren<Label>()) {
            EXPECT_FALSE(label->IsClipped()) << label->Text();
            EXPECT_GE(label->FontSize, kSmallestText) << label->Text();
        }
        for (const Button* button : screen.FindAllInChildren<Button>()) {
            const RectTransform& area = button->Area();
            const Rect place = area.ScreenRect();
            const SceneObject* hit = Widgets::HitAt(place.Center());
            EXPECT_GE(std::min(area.Width(), area.Height()), kSmallestButton) << button->Owner().Name;
            EXPECT_EQ(place.Intersection({{}, size}), place) << button->Owner().Name;
            EXPECT_TRUE(hit && hit->FindInParents<Button>() == button) << button->Owner().Name;
        }
    }
}

TEST(RideInterface, EveryScreenFitsEveryShapeOfWindow) {
    Scenario scenario = AtLevel(2).With([](SharedData& data) { data.PlayerData->Currency = 12'345'678; });
    for (const UpgradeType skill :
         {UpgradeType::Flamethrower, UpgradeType::Nitro, UpgradeType::AdaptiveArmor, UpgradeType::RocketLauncher}) {
        scenario = scenario.WithUpgrade(skill, 1);
    }
    Game game{scenario.WithUpgrade(UpgradeType::Attack, 10).WithUpgrade(UpgradeType::Health, 10)};
    game.RideUntil({"the ride is under way", [](Game& game) { return game.Run().LevelProgress > 0.15f; }});
    ExpectWellLaidOut(game, "GameScreen");

    game.Tap("pauseButton");
    ExpectWellLaidOut(game, "PauseScreen");
    game.Tap("continueButton");

    game.RideUntil(Shown("LootSpotScreen"));
    ExpectWellLaidOut(game, "goToPanel");
    game.Tap("goToButton");
    game.RideUntil(Shown("scavengingPanel"));
    ExpectWellLaidOut(game, "scavengingPanel");
    ExpectWellLaidOut(game, "GameScreen");

    game.RideUntil(Shown("LevelCompleteScreen"));
    ExpectWellLaidOut(game, "LevelCompleteScreen");
    game.Tap("LevelCompleteScreen/getRewardAndGoToTheMainMenu");
    game.WaitForModule();
    game.RideUntil(InState(GameStateType::Ride));
    game.DestroyCar();
    ExpectWellLaidOut(game, "LevelFailedScreen");
}

TEST(RideInterface, EveryLineOfTheStoryFitsTheDialog) {
    Game game{AtLevel(1)};
    game.WaitUntil(Shown("DialogScreen"), 60s);
    ExpectWellLaidOut(game, "DialogScreen");

    auto& label = game.Object("dialogText").GetComponent<Label>();
    const Asset<StringTables> strings = Content::Load<StringTables>("text/strings.yaml");
    for (const auto& [locale, lines] : strings->Tables["GlobalLocalization"]) {
        for (const auto& [key, line] : lines) {
            label.SetText(line);
            EXPECT_FALSE(label.IsClipped()) << key << " in " << locale;
        }
    }
}

} // namespace
} // namespace Testing
