/*
 * Puts the game into one awkward state after another and demands that an AutoPlayer can still
 * finish a ride from it. A row of the table gives the start, the buttons to tap and the keys to
 * press; a throw from FinishRide fails that row.
 */
#include "support/auto_player.hpp"

#include <gtest/gtest.h>

namespace Testing {
namespace {

struct Mess {
    const char* Name;
    bool IsInRide;
    std::vector<std::string> Taps;
    std::vector<Key> Keys;
};

TEST(Takeover, WhateverIsLeftOpenOrFrozenThereIsAWayToTheEndOfARide) {
    const Mess messes[] = {
        {"settings", false, {"settingsButton"}, {}},
        {"missions, under the console", false, {"missionsButton"}, {Key::F1}},
        {"offline rewards, frozen", false, {"openUpgradesButton"}, {Key::Digit1}},
        {"map, hidden", false, {"goToMapButton"}, {Key::U}},
        {"garage, hidden and brought back", false, {"garageButton"}, {Key::U, Key::U}},
        {"settings over the pause, at full speed", true, {"pauseButton", "PauseScreen/settingsButton"}, {Key::Digit3}},
        {"ride, frozen under the console", true, {}, {Key::Digit1, Key::F1}},
    };
    for (const Mess& mess : messes) {
        SCOPED_TRACE(mess.Name);
        Game game{(mess.IsInRide ? AtLevel(1) : InMenu()).WithStrongCar()};
        for (const std::string& button : mess.Taps) {
            game.Tap(button);
        }
        // The keys come after the taps, since a row's key may hide or freeze the very screen that
        // its taps have to reach.
        for (const Key key : mess.Keys) {
            game.Press(key);
        }
        EXPECT_NO_THROW(AutoPlayer{game}.FinishRide());
    }
}

} // namespace
} // namespace Testing
