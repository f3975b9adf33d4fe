/*
 * Tries the cheats by console button and by key, in the menu and in a ride, and checks when the
 * console itself opens and closes. One table drives both ways in: each entry names its button, its
 * key and a check of the state it should leave. The entries run in order on the same game, so
 * moving one can change what the later checks find.
 */
#include "engine/core/screen.hpp"
#include "engine/platform/application.hpp"
#include "engine/widgets/debug_console.hpp"
#include "game/components/tutorial.hpp"
#include "support/game.hpp"

#include <gtest/gtest.h>

namespace Testing {
namespace {

struct Cheat {
    const char* Option; ///< On the console; null for what only a key does.
    // Empty for what only the console offers.
    std::optional<Key> Shortcut;
    bool (*HasWorked)(const Game&);
};

// Both indices count from 0, so zone 2, level 3 is the fourth level of the third zone.
bool IsAt(const Game& game, int zone, int level) {
    return game.Player().ZoneIdx == zone && game.Player().LevelIdx == level;
}

/// Counts the kills of a ride too, which pay as they come.
bool HasMoneyAboveTheStart(const Game& game, double extra) {
    return game.Player().Currency == game.Data().BalanceData->StartMoney + game.Run().LevelMoney + extra;
}

/// Each builds on what those before it left.
const Cheat kCheats[] = {
    {"CheatGetMoney", Key::M,
     [](const Game& g) { return HasMoneyAboveTheStart(g, 100000) && g.Player().Gasoline == 100; }},
    {"CheatResetPlayerData", Key::R, [](const Game& g) { return HasMoneyAboveTheStart(g, 100000); }},
    {"ObnulenieMoney", {}, [](const Game& g) { return g.Player().Currency < 100; }},
    {"CheatGetHeroLevel", {}, [](const Game& g) { return g.Player().PlayerLevel == 11; }},
    {"CheatNextLevel", Key::L, [](const Game& g) { return IsAt(g, 0, 1) && g.Player().EventLevelIdx == 1; }},
    {"OpenAllWorlds", Key::N, [](const Game& g) { return IsAt(g, 2, 1) && g.Player().EventLevelIdx == 100; }},
    {"GoToValleyZone", {}, [](const Game& g) { return IsAt(g, 1, 0); }},
    {"GoToCityZone", {}, [](const Game& g) { return IsAt(g, 2, 0); }},
    {"GoToPredLastLevel", Key::J, [](const Game& g) { return IsAt(g, 2, 3); }},
    {"MaxUpgrades", Key::J,
     [](const Game& g) {
         // Nitro speaks for the other upgrades here. J is also the key of the entry before, so the
         // key test presses it a second time for this one.
         const UpgradeData& nitro = g.Data().Upgrade(UpgradeType::Nitro);
         return nitro.GetLevel() == nitro.MaxLevel;
     }},
    {"CompleteAllTutorials", Key::T,
     [](const Game& g) { return g.Player().TutrorialStates[TutorialStep::LeaveLevel]; }},
    {"NextMission", Key::I,
     [](const Game& g) { return g.Player().MissionIdx == 1 && g.Run().CurrentMissionData->Id == 2; }},
    {"TimeScale_Three", Key::Digit2, [](const Game&) { return Time::Scale() == 3.0f; }},
    {"TimeScale_Five", Key::Digit3, [](const Game&) { return Time::Scale() == 5.0f; }},
    {"TimeScale_One", Key::Digit1, [](const Game&) { return Time::Scale() == 1.0f; }},
    {nullptr, Key::Digit1, [](const Game&) { return Time::Scale() == 0.0f; }},
    {"CheatHideUi", Key::U,
     [](const Game& g) { return g.Find("MainMenuScreen") ? !g.IsShown("MainMenuScreen") : g.IsShown("GameScreen"); }},
};

// Reopens one tutorial step, since with all of them done CompleteAllTutorials would have nothing
// to change and its check would pass regardless.
Scenario WithAStepLeft(Scenario scenario) {
    return scenario.With([](SharedData& data) { data.PlayerData->TutrorialStates[TutorialStep::LeaveLevel] = false; });
}

TEST(Cheats, EveryConsoleActionWorksInTheMenuAndInARide) {
    for (const Scenario& place : {InMenu(), AtLevel(1)}) {
        Game game{WithAStepLeft(place)};
        // An entry is planted because the console actions are expected to clear the preferences;
        // without it the check after the loop would prove nothing.
        Application::Get().Preferences["any"] = "thing";
        game.Press(Key::F1);
        for (const Cheat& cheat : kCheats) {
            if (cheat.Option) {
                game.Tap(cheat.Option);
                EXPECT_TRUE(cheat.HasWorked(game)) << cheat.Option;
            }
        }
        EXPECT_TRUE(Application::Get().Preferences.empty());
    }
}

TEST(Cheats, EveryKeyWorksInTheMenuAndInARide) {
    for (const Scenario& place : {InMenu(), AtLevel(1)}) {
        Game game{WithAStepLeft(place)};
        // Shift stays down for the whole table. The tests further down press L, N and T without
        // it, so the keys have to work either way.
        Input::Get().SendKey(Key::LeftShift, true);
        // Digit1 comes twice in a row: the first press brings the time scale from 5 back to 1, and
        // the second, with time already at 1, pauses it.
        for (const Cheat& cheat : kCheats) {
            if (cheat.Shortcut) {
                game.Press(*cheat.Shortcut);
                game.Step();
                EXPECT_TRUE(cheat.HasWorked(game)) << (cheat.Option ? cheat.Option : "pause");
            }
        }
    }
}

TEST(Cheats, SkippingLevelsStaysInRangeAndLeavesTheRunningRideAlone) {
    Game game{AtLevel(1).WithStrongCar()};
    // Taken before the skipping, because the counters at the end must match the level being ridden
    // and not the one the save now points to.
    const LevelData& level = game.Data().RideLevel();
    for (int skipped = 0; skipped < 20; ++skipped) {
        game.Press(Key::L);
    }
    EXPECT_TRUE(IsAt(game, 2, 3));
    game.RideUntil(InState(GameStateType::LevelComplete));
    EXPECT_EQ(game.Run().StopCounter, std::ssize(level.Stopes));
    EXPECT_EQ(game.Run().LootSpotCounter, std::ssize(level.LootSpots));
}

TEST(Cheats, OpeningAllWorldsStaysWithinAShorterLastZone) {
    Game game{InMenu().With([](SharedData& data) {
        // The saved index 3 does not exist in a zone of two levels, so it cannot be carried over;
        // 1 is the last index there.
        data.StaticData->Zones.back()->Levels.resize(2);
        data.PlayerData->LevelIdx = 3;
    })};
    game.Press(Key::N);
    EXPECT_TRUE(IsAt(game, 2, 1));
}

TEST(Cheats, CompletingTheTutorialDisarmsItsButtonsAndLetsTimeRun) {
    Game game{{.Level = 1}};
    game.RideUntil(ThereIs<ArmedMarker>());
    // The tutorial has stopped time while it waits for its button. Without this state there would
    // be nothing for the cheat to release, so the test ends here if it is missing.
    ASSERT_EQ(Time::Scale(), 0.0f);
    game.Press(Key::T);
    game.Wait(1s);
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_EQ(game.Count<ArmedMarker>(), 0);
    EXPECT_TRUE(game.CanTap("pauseButton"));
}

// Pointer down and up at the same point, with the time in between. The last step gives the release
// a frame to be handled.
void HoldStill(Game& game, const Vec2& point, Seconds time) {
    Input::Get().SendPointer({PointerEvent::Kind::Press, point});
    game.Wait(time);
    Input::Get().SendPointer({PointerEvent::Kind::Release, point});
    game.Step();
}

TEST(Cheats, TheConsoleOpensOnlyOnPurposeAndAwayFromTheControls) {
    // Loot spots and dialogues are taken out so that neither comes up in the middle of the
    // tapping.
    const Scenario plainRide = AtLevel(2).WithStrongCar().WithLevel([](LevelData& level) {
        level.LootSpots.clear();
        level.DialogsSpots.clear();
    });
    for (const auto& [scenario, counter] : {std::pair{Scenario{.SkipsTutorial = true}, "MainMenuScreen/moneyText"},
                                            std::pair{plainRide, "GameScreen/moneyText"}}) {
        SCOPED_TRACE(counter);
        Game game{scenario};
        game.WaitUntil(Shown(counter), 30s);
        // Its coin, its number and its far end.
        const Rect plate = game.Object(counter).Parent()->GetComponent<RectTransform>().ScreenRect();
        std::vector<Vec2> spots;
        for (const float share : {0.1f, 0.5f, 0.9f}) {
            spots.push_back(plate.At({share, 0.5f}));
        }
        for (const Vec2& spot : spots) {
            for (int tap = 0; tap < 3; ++tap) {
                game.TapAt(spot);
            }
            // The pause keeps the three taps on one spot from running together with those on the
            // next.
            game.Wait(1s);
        }
        EXPECT_FALSE(DebugConsole::IsOpen()) << "three quick taps on the money";

        // A player who looks at the money again and again, and one who drums on it.
        for (const Seconds gap : {400ms, 250ms, 150ms, 80ms, 30ms, 0ms}) {
            // Nine taps go round the three spots three times, so each gap is tried across the
            // whole width of the plate.
            for (int tap = 0; tap < 9; ++tap) {
                game.TapAt(spots[tap % spots.size()]);
                game.Wait(gap);
            }
        }
        // These holds are longer than the 2.5 seconds that open the console below, so it is the
        // place, not the time, that keeps it shut.
        HoldStill(game, spots.front(), 3s);
        HoldStill(game, spots.front(), 3s);
        EXPECT_FALSE(DebugConsole::IsOpen()) << "taps and holds on the money";

        const Vec2 middle = Vec2{Screen::Size()} / 2.0f;
        HoldStill(game, middle, 2.5s);
        HoldStill(game, middle, 2.5s);
        EXPECT_TRUE(DebugConsole::IsOpen()) << "two holds on the picture, away from every control";
        game.Tap("CheatGetMoney");
        EXPECT_GE(game.Player().Currency, 100000);

        // One hundredth of the width from the left edge lies beside the open console, where the
        // same two holds close it.
        const Vec2 margin{Screen::Size().x / 100.0f, middle.y};
        HoldStill(game, margin, 2.5s);
        HoldStill(game, margin, 2.5s);
        EXPECT_FALSE(DebugConsole::IsOpen()) << "the same around the console";
    }
}

} // namespace
} // namespace Testing
