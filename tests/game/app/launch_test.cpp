/*
 * Checks that restarts and module swaps leave the game in a usable state. The tests drive a Game
 * that begins in the menu or at a level, and call the ModuleLoader directly when a swap has to
 * overlap another or fail.
 */
#include "game/app/launch.hpp"

#include "engine/scene/scenes.hpp"
#include "game/data/dependencies_singleton.hpp"
#include "game/services/module_loader.hpp"
#include "support/game.hpp"

#include <gtest/gtest.h>

namespace Testing {
namespace {

TEST(Launch, TheGameStartsAndStopsRepeatedlyAndRemembersThePlayer) {
    Game game{InMenu()};
    for (int start = 1; start <= 3; ++start) {
        // The 10 adds up over the rounds, so the third restart must find StartMoney + 30.
        game.Player().Currency += 10;
        game.Restart();
        EXPECT_TRUE(game.IsShown("MainMenuScreen"));
        EXPECT_EQ(game.Player().Currency, game.Data().BalanceData->StartMoney + 10 * start);
    }
}

TEST(Launch, ASwapAskedForDuringAnotherIsIgnoredAndTimeRunsAfterwards) {
    Game game{AtLevel(1)};
    ModuleLoader& loader = *DependenciesSingleton::Instance().ModuleLoader;
    // The swap has to finish although time stands still, and to set the scale back to 1.
    Time::SetScale(0.0f);
    loader.LoadMenuModule();
    EXPECT_FALSE(game.CanTap("pauseButton"));
    // Comes while the menu swap is under way, so it is dropped, not queued for later.
    loader.LoadGameModule();
    game.WaitForModule();
    game.Wait(1s);
    EXPECT_TRUE(Scenes::IsLoaded("Menu"));
    EXPECT_FALSE(Scenes::IsLoaded("Game"));
    EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST(Launch, ASwapThatFailsLetsGoOfTheCoverAndTheNextSwapHappens) {
    Game game{InMenu()};
    game.Log.Expect("the callback fails");
    ModuleLoader& loader = *DependenciesSingleton::Instance().ModuleLoader;
    loader.LoadGameModule([] { throw std::runtime_error("the callback fails"); });
    EXPECT_TRUE(game.IsShown("ModuleLoadingScreen"));
    // The error ends the swap but must also clear its flag, or the next swap would be ignored as
    // overlapping.
    game.Wait(1s);
    EXPECT_EQ(game.Log.Count("the callback fails"), 1);
    EXPECT_FALSE(loader.IsSwapping());
    EXPECT_FALSE(game.IsShown("ModuleLoadingScreen"));

    loader.LoadMenuModule();
    game.WaitForModule();
    EXPECT_TRUE(game.IsShown("MainMenuScreen"));
    game.StartRide();
    EXPECT_TRUE(game.CanTap("pauseButton")) << "the ride goes on as usual";
}

} // namespace
} // namespace Testing
