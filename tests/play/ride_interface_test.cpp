/*
 * Drives the running game to the screens of a ride and measures the labels, buttons and counters
 * it finds there. One part resizes the window on each screen and checks text and buttons. Another
 * pauses the game in the middle of a counter's pulse and expects the counter to come back to its
 * normal size. The last puts amounts of very different length into the money and fuel counters and
 * measures the drawn text on each frame of the pulse. The screen has to be shown before its
 * objects are looked up.
 */
#include "engine/content/content.hpp"
#include "engine/content/localization.hpp"
#include "engine/core/screen.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/widgets.hpp"
#include "game/components/ledger.hpp"
#include "game/utility/formatting.hpp"
#include "support/game.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace Testing {
namespace {

// Both limits are in canvas units, so they hold whatever the number of pixels in the window.
constexpr float kSmallestButton = 56.0f;
constexpr float kSmallestText = 16.0f;

/// Every text can be read in full, and every button is large enough, on screen and not under another.
void ExpectWellLaidOut(Game& game, const std::string& screenName) {
    game.WaitUntil(Shown(screenName));
    // The screen counts as shown before its opening has come to rest, so measuring waits a little
    // longer.
    game.Wait(1.5s);
    const SceneObject& screen = game.Object(screenName);
    // The shapes are 4:3, 20:9 and 16:9. The last one stays in force afterwards, so the caller
    // goes on at 1280 by 720.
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
            // The centre may be covered by the button's own label or icon, so the button is looked
            // for among the parents of whatever was hit.
            const SceneObject* hit = Widgets::HitAt(place.Center());
            EXPECT_GE(std::min(area.Width(), area.Height()), kSmallestButton) << button->Owner().Name;
            // Cutting the rectangle to the window leaves it unchanged just when it lies wholly
            // inside.
            EXPECT_EQ(place.Intersection({{}, size}), place) << button->Owner().Name;
            EXPECT_TRUE(hit && hit->FindInParents<Button>() == button) << button->Owner().Name;
        }
    }
}

TEST(RideInterface, EveryScreenFitsEveryShapeOfWindow) {
    // A long amount of money puts the counter under strain on each screen that shows it.
    Scenario scenario = AtLevel(2).With([](SharedData& data) { data.PlayerData->Currency = 12'345'678; });
    // Each of these upgrades is bought once so that the ride has its skill buttons to measure too.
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
    // The ride's own screen is measured again while the scavenging panel is open, as the two share
    // the window.
    ExpectWellLaidOut(game, "GameScreen");

    game.RideUntil(Shown("LevelCompleteScreen"));
    ExpectWellLaidOut(game, "LevelCompleteScreen");
    game.Tap("LevelCompleteScreen/getRewardAndGoToTheMainMenu");
    // The reward button starts the next ride, and that one is wrecked to reach the remaining
    // result screen.
    game.WaitForModule();
    game.RideUntil(InState(GameStateType::Ride));
    game.DestroyCar();
    ExpectWellLaidOut(game, "LevelFailedScreen");
}

TEST(RideInterface, EveryLineOfTheStoryFitsTheDialog) {
    Game game{AtLevel(1)};
    game.WaitUntil(Shown("DialogScreen"), 60s);
    ExpectWellLaidOut(game, "DialogScreen");

    // The dialog stays open, so its label can be given one line after another without playing the
    // story. It is measured at the last size set above, 1280 by 720.
    auto& label = game.Object("dialogText").GetComponent<Label>();
    const Asset<StringTables> strings = Content::Load<StringTables>("text/strings.yaml");
    for (const auto& [locale, lines] : strings->Tables["GlobalLocalization"]) {
        for (const auto& [key, line] : lines) {
            label.SetText(line);
            EXPECT_FALSE(label.IsClipped()) << key << " in " << locale;
        }
    }
}

/// Money and fuel come in every few frames, as they do in a fight, so the counters are mostly in the middle of their
/// pulse when the game pauses.
Condition PausedWhileEarning() {
    // The frame count lives inside the condition and lasts from one check to the next. The pause
    // is tested first, so no money is added once time stands still; until then requests go out on
    // frames 4, 8, 12 and so on.
    return {"the game pauses while money comes in", [frame = 0](Game& game) mutable {
                if (Time::Scale() == 0.0f) {
                    return true;
                }
                if (++frame % 4 == 0) {
                    game.World().NewEntity().Set(AddCurrencyRequest{1}).Set(AddGasolineRequest{1});
                }
                return false;
            }};
}

TEST(RideInterface, ACounterThatPulsesAsTheGamePausesShrinksBack) {
    struct Pause {
        const char* Screen;
        Scenario Start;
    };
    // The scenario is constant, so each variant below is a changed copy and the plain level stays
    // as it was.
    const Scenario level = AtLevel(2).WithStrongCar();
    const Pause pauses[] = {
        {"PauseScreen", level},
        {"LootSpotScreen", level.WithLevel([](LevelData& data) { data.DialogsSpots.clear(); })},
        {"DialogScreen", level.WithLevel([](LevelData& data) {
             // A dialog at 2 percent of the way opens soon after the start.
             data.DialogsSpots = {{0, {"intro_1"}, 0.02f}};
         })},
    };
    for (const auto& [screen, start] : pauses) {
        SCOPED_TRACE(screen);
        Game game{start};
        game.WaitUntil(InState(GameStateType::Ride), 30s);
        // This screen opens by a tap and not by itself, so a single payment is timed instead:
        // three frames later the pulse is under way, and then the pause comes.
        if (std::string_view{screen} == "PauseScreen") {
            game.Wait(2s);
            game.World().NewEntity().Set(AddCurrencyRequest{1}).Set(AddGasolineRequest{1});
            game.Step(3);
            game.Tap("pauseButton");
        } else {
            game.WaitUntil(PausedWhileEarning(), 120s);
        }
        ASSERT_TRUE(game.IsShown(screen));
        // Game time stands still during this second, so the counter can shrink back only if its
        // pulse runs on real time.
        game.Wait(1s);
        for (const char* counter : {"GameScreen/moneyText", "GameScreen/gasolineText"}) {
            const Vec3 scale = game.Object(counter).LocalScale();
            EXPECT_EQ(scale, Vec3{1.0f}) << counter << " is at " << scale.x;
        }
        // Time must still be stopped, or the counter might have recovered after the pause had
        // ended.
        EXPECT_EQ(Time::Scale(), 0.0f);
    }
}

/// In pixels, with the pulse.
Rect DrawnText(const Label& label) {
    // The corners go through the owner's transform, which brings in the pulse. They are sorted
    // afterwards because a rectangle needs its smaller corner first.
    const Rect area = label.TextArea();
    const Vec2 corner = label.Owner().ToWorld({area.Min, 0.0f});
    const Vec2 opposite = label.Owner().ToWorld({area.Max, 0.0f});
    return {glm::min(corner, opposite), glm::max(corner, opposite)};
}

void ExpectReadableInsideItsPlate(const Label& number) {
    // The number must be a direct child of its plate, and the plate needs a child called Icon.
    const SceneObject& plate = *number.Owner().Parent();
    const Rect text = DrawnText(number);
    const Rect window{{}, Vec2{Screen::Size()}};
    const float pixelsPerUnit = Canvas::OverlayScale();
    SCOPED_TRACE(
        FormatText("{0} \"{1}\" at a scale of {2:0.00}", plate.Name, number.Text(), number.Owner().LocalScale().x));
    EXPECT_EQ(text.Intersection(plate.GetComponent<RectTransform>().ScreenRect()), text);
    EXPECT_TRUE(text.Intersection(plate.FindChild("Icon")->GetComponent<RectTransform>().ScreenRect()).IsEmpty());
    EXPECT_EQ(text.Intersection(window), text);
    // A drawn em a hair under the smallest size is the shrinking's rounding, not a smaller text.
    EXPECT_GE(number.ShownFontSize() * number.Owner().WorldScale().x / pixelsPerUnit, kSmallestText - 0.01f);
}

TEST(Counters, EveryAmountTheSaveCanHoldStaysReadableInsideItsPlateWhilePulsing) {
    // The save reads any finite double, and the ledger never stops an addition.
    constexpr double kLargest = std::numeric_limits<double>::max();
    const double amounts[] = {0, 9, 999, 99'999, 999'999, 1e7, 1e9, 1e12, 1e15, 9.99e68, 1e69, kLargest};
    // Up to this amount each digit must be shown; above it a shortened form will do.
    constexpr double kLargestWhole = 999'999;
    struct Place {
        const char* Screen;
        Scenario Start;
    };
    const Place places[] = {
        {"MainMenuScreen", InMenu()},
        {"GameScreen", AtLevel(2).WithLevel([](LevelData& level) {
             // Kills would change the amounts as they are checked.
             level.EnemiesSpawnData.clear();
             level.Stopes.clear();
             level.LootSpots.clear();
             level.DialogsSpots.clear();
         })},
    };
    for (const auto& [screen, start] : places) {
        Game game{start};
        game.WaitUntil(Shown(screen), 30s);
        const std::string prefix = std::string{screen} + "/";
        const Label& money = game.Object(prefix + "moneyText").GetComponent<Label>();
        const Label& fuel = game.Object(prefix + "gasolineText").GetComponent<Label>();
        // Requests for nothing leave the amounts alone but make the counters read them again and
        // pulse.
        const auto refresh = [&game] {
            game.World().NewEntity().Set(AddCurrencyRequest{0}).Set(AddGasolineRequest{0});
        };
        for (const glm::ivec2& size : {glm::ivec2{960, 720}, {2400, 1080}}) {
            game.Runtime().Resize(size);
            for (const double amount : amounts) {
                SCOPED_TRACE(fmt::format("{} at {}x{} with {:g}", screen, size.x, size.y, amount));
                // The amounts go straight into the player's data, past the ledger, so a refresh
                // has to follow.
                game.Player().Currency = game.Player().Gasoline = amount;
                refresh();
                // The first pulse has half a second to end, so the second starts from rest with
                // the final text.
                game.Wait(500ms);
                refresh();
                float largestScale = 1.0f;
                // Twelve frames must cover the whole pulse: the checks below want its peak seen
                // and the scale back at exactly 1.
                for (int frame = 0; frame < 12; ++frame) {
                    game.Step();
                    for (const Label* number : {&money, &fuel}) {
                        ExpectReadableInsideItsPlate(*number);
                        largestScale = std::max(largestScale, number->Owner().LocalScale().x);
                    }
                }
                EXPECT_GT(largestScale, 1.4f) << "the pulse was missed";
                for (const Label* number : {&money, &fuel}) {
                    EXPECT_EQ(number->Owner().LocalScale(), Vec3{1.0f});
                    ExpectReadableInsideItsPlate(*number);
                    // Shortened text may be off by half a percent, so 1e7 may read 50,000 more or
                    // less. Text that can't be read counts as -1, which fails even for 0, where
                    // the tolerance is 0.
                    EXPECT_NEAR(Utility::ReadFormatted(number->Text()).value_or(-1.0), amount, amount * 0.005)
                        << number->Text();
                    if (amount <= kLargestWhole) {
                        EXPECT_EQ(number->Text(), FormatText("{0:0}", amount));
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace Testing
