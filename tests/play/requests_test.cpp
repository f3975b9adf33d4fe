/*
 * Drives the game by placing request entities in its world, or by calling the module loader, and
 * then counts what the following frames produce. It covers swapping between menu and ride,
 * starting and restarting a level, changing currency and fuel, and filling spawn points. The
 * checks depend on exact frames and short waits, so an extra step can hide what they are there to
 * catch.
 */
#include "engine/scene/scenes.hpp"
#include "game/components/car.hpp"
#include "game/components/driving.hpp"
#include "game/components/flow.hpp"
#include "game/components/ledger.hpp"
#include "game/components/level.hpp"
#include "game/components/markers.hpp"
#include "game/components/spawning.hpp"
#include "game/components/timers.hpp"
#include "game/data/dependencies_singleton.hpp"
#include "game/services/module_loader.hpp"
#include "support/game.hpp"

#include <gtest/gtest.h>

namespace Testing {
namespace {

ModuleLoader& Loader() {
    return *DependenciesSingleton::Instance().ModuleLoader;
}

/// The ride's scene, with no level in it yet.
void LoadEmptyRide(Game& game) {
    // Loading takes more than this call, so the wait has to follow before anything is added to the
    // ride's world.
    Loader().LoadGameModule();
    game.WaitForModule();
}

TEST(Modules, ASwapSwallowsTapsIgnoresASecondOneAndEndsWithTimeRunning) {
    Game game{InMenu()};
    game.Wait(1s);
    ASSERT_TRUE(game.CanTap("garageButton"));
    int loads = 0;
    // Time is stopped beforehand, so that the scale of 1 at the end must have been set by the
    // swap.
    Time::SetScale(0.0f);
    Loader().LoadMenuModule([&loads] { ++loads; });
    EXPECT_FALSE(game.CanTap("garageButton"));

    game.Step();
    // Asked for one frame into the first swap. Both callbacks raise the same counter, so a count
    // of 1 together with a missing GameUI shows that this request was dropped.
    Loader().LoadGameModule([&loads] { ++loads; });
    game.Wait(1s);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(game.Find("GameUI"), nullptr);
    EXPECT_EQ(game.Count<GarageProvider>(), 1);
    EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST(LevelStart, ARequestWaitsOutItsDelayAndIsThenServedWithinOneFrame) {
    Game game{InMenu()};
    LoadEmptyRide(game);
    game.World().NewEntity().Add<SpawnLevelRequest>().Set(Timer<DelayTimer>{1.0f});
    game.Wait(0.9s);
    EXPECT_EQ(game.Count<LevelProvider>(), 0);

    // The delay of 1 second has 0.1 left here, and the wait allows 0.2. No step follows before the
    // checks on the car, so they must hold in the same frame as the level.
    game.WaitUntil(ThereIs<LevelProvider>(), 0.2s);
    EXPECT_TRUE(game.Car().Has<InitedMarker>());
    EXPECT_TRUE(game.Car().Has<StopState>());
    // The inner parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((game.Count<CarTargetTagProvider, MovingState>()), 1);
    EXPECT_NE(game.Run().CurrentGameStateType, GameStateType::Ride) << "states change early in the next frame";
    game.Step();
    EXPECT_EQ(game.Run().CurrentGameStateType, GameStateType::Ride);
}

TEST(LevelStart, ARestartIsANewTryOfTheLevelThatWasSpawnedLast) {
    Game game{AtLevel(6)};
    const LevelData& level = game.Data().RideLevel();
    game.Tap("pauseButton");
    game.Tap("leaveButton");
    game.WaitForModule();
    // Points the player at another level, so a restart that went by these indices would not give
    // the level noted above. The addresses are compared, which demands the very same data.
    game.Player().ZoneIdx = game.Player().LevelIdx = 0;

    LoadEmptyRide(game);
    game.World().NewEntity().Add<RestartLevelRequest>();
    game.WaitUntil(InState(GameStateType::Ride));
    EXPECT_EQ(&game.Data().CurrentLevel(), &level);
    EXPECT_EQ(game.Player().LevelTry, 1);
    EXPECT_EQ(game.Count<LevelProvider>(), 1);
}

TEST(Ledger, AddsBeforeItSubtractsAndStopsAtNothing) {
    // Starting from 20, the first case gives 20 + 10 - 25 = 5; subtracting first would stop at 0
    // and leave 10. The second would fall to -20 and stops at 0.
    const struct { double Subtracted, Added, Left; } cases[] = {{25, 10, 5}, {50, 10, 0}, {0, 0, 20}};
    Game game{InMenu()};
    for (const auto& [subtracted, added, left] : cases) {
        game.Player().Currency = game.Player().Gasoline = 20;
        // The subtraction is requested first on purpose to the test: the order of the requests
        // must not decide the result.
        game.World().NewEntity().Set(SubtractCurrencyRequest{subtracted}).Set(SubtractGasolineRequest{subtracted});
        game.World().NewEntity().Set(AddCurrencyRequest{added}).Set(AddGasolineRequest{added});
        game.Step();
        EXPECT_EQ(game.Player().Currency, left);
        EXPECT_EQ(game.Player().Gasoline, left);
        EXPECT_EQ(std::stod(game.Text("MainMenuScreen/moneyText")), left);
        EXPECT_EQ(std::stod(game.Text("MainMenuScreen/gasolineText")), left);
    }
}

TEST(SpawnPoint, PlacesOneCopyAsSoonAsItsObjectIsActive) {
    Game game{InMenu()};
    SceneObject& place = Scenes::CreateObject("Place");
    place.SetPosition({3.0f, 0.0f, 4.0f});
    place.SetActive(false);
    const Entity point = game.World().NewEntity().Set(SceneObjectProvider{&place}).Set(SpawnPointProvider{&place});
    point.Set(SpawnPointDataProvider{game.Data().Templates().BloodVfxTemplate, 7});
    game.Step(3);
    EXPECT_EQ(game.Count<SpawnData>(), 0);

    place.SetActive(true);
    // Several frames pass, so a point that placed a copy in each of them would be caught by the
    // count of 1.
    game.Step(3);
    ASSERT_EQ(game.Count<SpawnData>(), 1);
    const Entity copy = Filter<SpawnData>{game.World()}.First();
    EXPECT_EQ(copy.Get<SpawnData>().Id, 7);
    EXPECT_EQ(copy.Get<SpawnData>().SpawnEntity, point);
    EXPECT_EQ(PositionOf(copy), place.Position());
}

} // namespace
} // namespace Testing
