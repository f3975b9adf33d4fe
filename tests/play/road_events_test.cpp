/*
 * Rides up to the loot spots, road stops and dialogs of a level and checks how each one halts the
 * car, what it pays and how it lets the ride go on. Helpers carry out the shared parts, such as
 * the turn to a loot spot, the fight at a stop and the accounts at the finish, and they expect the
 * next event of their kind to be still ahead. Several tests end the ride first and then make an
 * event fall due, to see that it stays quiet. The last test drives the levels from 1 to 12, each
 * with and without nitro.
 */
#include "engine/core/text_format.hpp"
#include "game/components/car.hpp"
#include "game/components/driving.hpp"
#include "game/components/level.hpp"
#include "game/components/road_events.hpp"
#include "game/components/zombies.hpp"
#include "game/services/localizer.hpp"
#include "support/game.hpp"

#include <gtest/gtest.h>

namespace Testing {
namespace {

// These numbers count from 1, as AtLevel does. The lists in the data count from 0, so one is
// subtracted wherever a level is looked up there.
constexpr int kLevelWithOneSpot = 2;
constexpr int kLevelWithCarsAndTruck = 3;
constexpr int kLevelWithBoss = 4;
constexpr int kLevelWithTwoSpots = 6;

const LootSpotData& Spot(const Game& game, size_t index = 0) {
    // An index beyond the list throws, so a level with too few spots fails the test at once.
    return game.Data().RideLevel().LootSpots.at(index);
}

void TurnOffAndArrive(Game& game) {
    // The ride runs until the question appears, and the helper returns with the car at the spot
    // and the panel open.
    game.RideUntil(Shown("goToButton"));
    EXPECT_FALSE(game.IsShown("scavengingPanel"));
    game.Tap("goToButton");
    EXPECT_LT(game.Car().Get<LootSpotPathCarProgress>().NormalizedT, game.Data().BalanceData->LocalRange)
        << "each detour starts from its beginning";
    game.WaitUntil(Shown("scavengingPanel"), 15s);
}

/// Rides to the end, where whatever was scavenged has been paid twice.
void ExpectFinishWith(Game& game, double scavengedMoney, double scavengedFuel) {
    game.RideUntil(InState(GameStateType::LevelComplete));
    // LevelMoney leaves the loot out, so the loot is added separately: once as paid on the spot
    // and once more as the bonus for finishing. Loot of 100 therefore brings 200.
    EXPECT_NEAR(game.Player().Currency,
                game.Data().BalanceData->StartMoney + game.Run().LevelMoney + 2 * scavengedMoney, 0.01);
    // Fuel starts at zero, so the loot is all there is.
    EXPECT_NEAR(game.Player().Gasoline, 2 * scavengedFuel, 0.01);

    game.WaitUntil(Shown("LevelCompleteScreen"));
    const bool hadSpots = !game.Data().RideLevel().LootSpots.empty();
    for (const auto& [row, amount] : {std::pair{"lootedText", scavengedMoney}, {"gasolineLootedText", scavengedFuel}}) {
        const std::string path = std::string{"LevelCompleteScreen/"} + row;
        // The rows depend on whether the level has loot spots, not on whether anything was found:
        // a declined spot still shows a zero.
        ASSERT_EQ(game.IsShown(path), hadSpots) << row;
        if (hadSpots) {
            // The screen shows the loot once, not the doubled sum.
            EXPECT_EQ(game.Text(path), FormatText("<sprite=0>{0:0} ", amount)) << row;
        }
    }
}

TEST(LootSpot, TwoInOneRideAreEachScavengedToTheEnd) {
    Game game{AtLevel(kLevelWithTwoSpots).WithStrongCar()};
    for (size_t index = 0; index < 2; ++index) {
        TurnOffAndArrive(game);
        // The first spot may still be in the world when the second is reached, so spots marked
        // dead are left out.
        const Vec3 finish = Filter<LootSpotProvider, Without<DeadState>>{game.World()}
                                .First()
                                .Get<LootSpotProvider>()
                                .FinishPoint->Position();
        // Half a second before the end the car must still be standing there, and the panel must
        // then close within a second. That pins the length from both sides.
        game.Wait(Seconds{Spot(game, index).LootTime - 0.5f});
        EXPECT_TRUE(game.Car().Has<StopState>());
        EXPECT_LT(glm::distance(PositionOf(game.Car()), finish), 14.0f);
        game.WaitUntil(Hidden("scavengingPanel"), 1s);
        // This sum starts afresh at each spot, so it matches the current one and not both
        // together.
        EXPECT_NEAR(game.Run().LootSpotMoney, Spot(game, index).LootAmount, 0.01);
    }
    ExpectFinishWith(game, Spot(game, 0).LootAmount + Spot(game, 1).LootAmount,
                     Spot(game, 0).GasolineAmount + Spot(game, 1).GasolineAmount);
}

TEST(LootSpot, TheQuestionHoldsTheRideAndDecliningIsFinal) {
    Game game{AtLevel(kLevelWithOneSpot).WithStrongCar()};
    game.RideUntil(Shown("notGoToButton"));
    // Positions are compared exactly, because the car must not move at all while the question is
    // open.
    const Vec3 position = PositionOf(game.Car());
    game.Wait(3s);
    EXPECT_EQ(PositionOf(game.Car()), position);

    game.Tap("notGoToButton");
    game.Wait(4s);
    EXPECT_FALSE(game.IsShown("LootSpotScreen"));
    EXPECT_TRUE(game.IsShown("GameScreen"));

    // The state of a detour is put on the car by hand, although no spot was accepted. A declined
    // spot that still listened would now give the car a path.
    game.Car().Add<LootSpotState>();
    game.Step();
    EXPECT_FALSE(game.Car().Has<LootSpotPathCarProgress>()) << "it has no say in a later detour";
    // The state is taken off again so that the car can ride on to the finish.
    game.Car().Remove<LootSpotState>();
    ExpectFinishWith(game, 0, 0);
}

TEST(LootSpot, LeavingEarlyKeepsWhatWasFoundSoFar) {
    Game game{AtLevel(kLevelWithOneSpot).WithStrongCar()};
    TurnOffAndArrive(game);
    const LootSpotData& spot = Spot(game);
    const auto steps = static_cast<float>(spot.LootStep);
    // After two and a half intervals three payouts are expected, and the half keeps the tap well
    // clear of the next one. With five payouts in 10 seconds, the tap comes after 5 seconds and
    // three fifths of the loot are kept.
    game.Wait(Seconds{spot.LootTime / steps * 2.5f});
    game.Tap("goGoGoButton");
    ExpectFinishWith(game, 3 * spot.LootAmount / steps, 3 * spot.GasolineAmount / steps);
}

TEST(LootSpot, DyingWhileScavengingTakesTheLootBackAndEndsThePayouts) {
    Game game{AtLevel(kLevelWithOneSpot).WithStrongCar()};
    TurnOffAndArrive(game);
    game.Wait(3s);
    // Something must have been paid by now, or there would be nothing to take back.
    ASSERT_GT(game.Player().Gasoline, 0);
    game.DestroyCar();
    // Enemies are counted at the wreck. The long wait then leaves time for further waves or
    // payouts, and neither may come.
    const int enemies = game.Count<EnemyTagProvider>();
    game.Wait(20s);
    // The kill money stays, and the loot is gone from both money and fuel.
    EXPECT_NEAR(game.Player().Currency, game.Data().BalanceData->StartMoney + game.Run().LevelMoney, 0.01);
    EXPECT_NEAR(game.Player().Gasoline, 0, 0.01);
    EXPECT_LE(game.Count<EnemyTagProvider>(), enemies) << "no more waves";
    EXPECT_FALSE(game.IsShown("scavengingPanel"));
    for (const char* row : {"LevelFailedScreen/lootedText", "LevelFailedScreen/gasolineLootedText"}) {
        EXPECT_TRUE(game.IsShown(row)) << row;
        EXPECT_EQ(game.Text(row), "<sprite=0>0") << row;
    }
}

TEST(LootSpot, NoOneIsAskedOnceTheRideIsOver) {
    // The ride ends in three ways: by a wreck, by completion and by leaving through the pause
    // screen.
    const std::function<void(Game&)> endings[] = {
        [](Game& game) { game.DestroyCar(); },
        [](Game& game) {
            game.World().NewEntity().Add<LevelCompleteRequest>();
            game.Step();
        },
        [](Game& game) {
            game.Tap("pauseButton");
            game.Tap("leaveButton");
        },
    };
    for (const auto& endRide : endings) {
        Game game{AtLevel(kLevelWithOneSpot).WithStrongCar()};
        // The spot has to be in the world but not yet reached, so that its question is still to
        // come.
        game.RideUntil(ThereIs<LootSpotProvider>());
        endRide(game);
        // With such a long reach, the car counts as having arrived. The reach grows after the ride
        // has ended, or the question would open before it.
        game.Data().BalanceData->LootSpotDistance = 100.0f;
        game.Step(2);
        EXPECT_FALSE(game.IsShown("LootSpotScreen"));
        // The question stops time, so a normal time scale shows that it did not open unseen.
        EXPECT_EQ(Time::Scale(), 1.0f);
    }
}

void ExpectHaltAndBreakthrough(Game& game, StopType type) {
    game.RideUntil(ThereIs<StopByStopMarker>());
    // The first stop still standing is taken to be the one reached, so earlier stops must have
    // been destroyed by now.
    const Entity stop = Filter<StopProvider, Without<DeadState>>{game.World()}.First();
    EXPECT_EQ(stop.Get<StopTypeData>().Value, type);
    EXPECT_EQ(game.IsShown("bossHpPanel"), type == StopType::Boss);
    EXPECT_TRUE(game.IsShown(type == StopType::Boss ? "BossCamera" : "StopCamera"));

    // The car shoots its way through by itself; the test does nothing but wait for it to be
    // released.
    game.WaitUntil({"the car drives on", [](Game& game) { return !game.Car().Has<StopState>(); }}, 90s);
    EXPECT_TRUE(stop.Has<DeadState>());
    // The truck and the cars leave a damaged view behind, and the boss does not.
    EXPECT_EQ(stop.Get<StopProvider>().Views[type].DamagedView->IsActiveSelf(), type != StopType::Boss);
    EXPECT_FALSE(game.IsShown("bossHpPanel"));
}

void ToughenStops(SharedData& data) {
    data.StaticData->StopStats->Value[StatType::Health].BaseValue = 5000.0f; // Or they fall before the car gets there.
}

TEST(RoadStop, ATruckAndParkedCarsHaltTheCarUntilTheyAreShotToPieces) {
    Game game{AtLevel(kLevelWithCarsAndTruck).WithStrongCar().With(ToughenStops)};
    // The calls follow the order in which the level places its stops.
    ExpectHaltAndBreakthrough(game, StopType::Truck);
    ExpectHaltAndBreakthrough(game, StopType::Cars);
    ExpectFinishWith(game, 0, 0);
}

TEST(RoadStop, ABossHasItsOwnBarAndCameraAndPaysAndCounts) {
    Game game{AtLevel(kLevelWithBoss).WithStrongCar().WithLevel([](LevelData& level) {
        // The boss is the level's last stop. The others are removed so that it is the first one
        // met.
        level.Stopes.erase(level.Stopes.begin(), level.Stopes.end() - 1);
    })};
    ExpectHaltAndBreakthrough(game, StopType::Boss);
    EXPECT_EQ(game.Player().Tasks[TaskType::KillBosses].CurrentValue, 1);
    // The drop is part of the level's money, and the kills on the way bring the sum above it.
    EXPECT_GT(game.Run().LevelMoney, game.Data().RideLevel().Stopes.back().BossData->DropValue);
    ExpectFinishWith(game, 0, 0);
}

TEST(RoadStop, TheHaltFollowsTheStopThatWasReachedAndNotTheLastOneSpawned) {
    Game game{AtLevel(kLevelWithBoss).WithStrongCar().With(ToughenStops).With([](SharedData& data) {
        std::vector<StopData>& stops = data.StaticData->Zones[0]->Levels[kLevelWithBoss - 1]->Stopes;
        // The new list is built in full before it replaces the old one, so reading the boss from
        // that same list is fine.
        stops = {data.Level(0, kLevelWithCarsAndTruck - 1).Stopes.front(), stops.back()};
        stops[0].SpawnAtThisProgress = 0.15f;
        // The boss follows so closely that it is in the world before the car reaches the first
        // stop. The counter of 2 below confirms it, while the camera must still be the one for the
        // first stop.
        stops[1].SpawnAtThisProgress = 0.195f;
    })};
    game.RideUntil(ThereIs<StopByStopMarker>());
    ASSERT_EQ(game.Run().StopCounter, 2);
    EXPECT_TRUE(game.IsShown("StopCamera"));
    EXPECT_FALSE(game.IsShown("bossHpPanel"));
}

TEST(RoadStop, AWreckDoesNotCallOutTheBoss) {
    Game game{AtLevel(kLevelWithBoss).WithStrongCar().WithLevel([](LevelData& level) {
        level.Stopes = {level.Stopes.back()};
        // The boss stands alone and early, so the ride to it is short.
        level.Stopes[0].SpawnAtThisProgress = 0.1f;
    })};
    game.RideUntil(ThereIs<BossTag>());
    game.DestroyCar();
    // The reach grows after the wreck, so the dead car is suddenly close enough to set off the
    // boss fight.
    game.Data().BalanceData->StopDistance = 500.0f;
    game.Step(2);
    EXPECT_FALSE(game.IsShown("bossHpPanel"));
    EXPECT_FALSE(game.IsShown("BossCamera"));
}

TEST(Dialog, IsTypedOutLineByLineWhileTheRideWaits) {
    Game game{AtLevel(1).WithStrongCar()};
    game.RideUntil(Shown("DialogScreen"));
    const std::vector<std::string>& keys = game.Data().RideLevel().DialogsSpots.front().TranslationsKeys;
    const Vec3 position = PositionOf(game.Car());
    // The pause button must do nothing during a dialog, and the state is checked further down.
    game.TapBlindly("pauseButton");

    game.Wait(10s); // The first line is read at leisure, and the others are skipped.
    EXPECT_EQ(game.Text("dialogText"), Localizer::Translate(keys[0]));
    for (size_t line = 1; line < keys.size(); ++line) {
        // The line before is complete, so the first tap starts the next one and the second shows
        // it in full without waiting for the typing.
        game.Tap("okButton");
        game.Tap("okButton");
        EXPECT_EQ(game.Text("dialogText"), Localizer::Translate(keys[line]));
    }
    EXPECT_EQ(game.Run().CurrentGameStateType, GameStateType::Dialog);
    EXPECT_EQ(PositionOf(game.Car()), position);

    // The last line is already complete, so one tap closes the dialog.
    game.Tap("okButton");
    game.WaitUntil(InState(GameStateType::Ride), 0.1s);
    ExpectFinishWith(game, 0, 0);
}

TEST(Dialog, OneWithoutLinesPassesAndOneForAnotherTryHoldsBackTheRest) {
    Game game{AtLevel(1).WithStrongCar().WithLevel([](LevelData& level) {
        // Each entry holds the try it is meant for, its lines and its progress. The first has no
        // lines and is passed over, which takes the step to 1. The second waits for another try
        // and keeps its place, so the third stays closed although its progress is reached.
        level.DialogsSpots = {{0, {}, 0.02f}, {2, {"intro_1"}, 0.04f}, {0, {"intro_2"}, 0.06f}};
    })};
    game.WaitUntil(ProgressPast(0.1f), 30s);
    EXPECT_EQ(game.Run().DialogSpotStep, 1);
    EXPECT_EQ(game.Run().CurrentGameStateType, GameStateType::Ride);
    EXPECT_FALSE(game.IsShown("DialogScreen"));
    EXPECT_TRUE(game.IsShown("GameScreen"));
}

TEST(RoadEvents, AnInterruptionThatOpensAsTheCarDiesDoesNotOutliveIt) {
    for (const bool isDialog : {false, true}) {
        Game game{AtLevel(kLevelWithOneSpot).WithStrongCar()};
        game.RideUntil(ThereIs<LootSpotProvider>());
        if (isDialog) {
            // The level's data is changed during the ride: a dialog at progress 0 is due at once.
            // The step goes back to 0 because the level's own dialogs may have moved it on.
            game.Data().StaticData->Zones[0]->Levels[kLevelWithOneSpot - 1]->DialogsSpots = {{0, {"intro_1"}, 0.0f}};
            game.Run().DialogSpotStep = 0;
        } else {
            // The longer reach makes the question due at the same moment as the wreck.
            game.Data().BalanceData->LootSpotDistance = 100.0f;
        }
        game.DestroyCar();
        game.Step();
        EXPECT_EQ(game.Run().CurrentGameStateType, GameStateType::GameOver);
        EXPECT_EQ(Time::Scale(), 1.0f);
        EXPECT_FALSE(game.IsShown(isDialog ? "DialogScreen" : "LootSpotScreen"));
    }
}

/// The parameter is the level, and the seed too.
class Roadworthiness : public testing::TestWithParam<int> {};

TEST_P(Roadworthiness, UnderNitroOrNotTheCarNeverFlipsStaysHaltedOrLosesTheRoad) {
    for (const bool usesNitro : {false, true}) {
        Game game{AtLevel(GetParam())
                      .WithSeed(GetParam() * 2 + usesNitro)
                      .WithStrongCar()
                      .WithUpgrade(UpgradeType::Nitro, 10)
                      .With([](SharedData& data) { data.Upgrade(UpgradeType::Nitro).ReloadDuration = 0.1f; })};
        // The spline belongs to the level in this world, so the reference is good for as long as
        // this game runs.
        const Spline& road = Filter<LevelProvider>{game.World()}.First().Get<LevelProvider>().Path->Spline;
        int framesOffTheRoad = 0;
        const auto driveAndCheck = [&](Game& game) {
            const Entity car = game.Car();
            if (game.IsShown("goToButton")) {
                // The question is answered with yes each time, which is why the spots visited can
                // be counted at the end.
                game.Tap("goToButton");
            } else if (usesNitro && Time::FrameCount() % 10 == 0 && game.CanTap("Nitro/skillButton")) {
                game.Tap("Nitro/skillButton");
            }
            // Energy is topped up at each check, so that nitro doesn't fail for want of it.
            game.Run().Energy = 50.0f;
            const float aside = glm::distance(PositionOf(car), road.PositionAt(car.Get<CarProgress>().NormalizedT));
            // The count is of frames in a row and drops to zero when the car is back within 5
            // units. On a detour the car is meant to be away from the road, so that time doesn't
            // count.
            framesOffTheRoad = aside > 5.0f && !car.Has<LootSpotState>() ? framesOffTheRoad + 1 : 0;
            // An upward part below 0.8 is a tilt of more than about 37 degrees. The other limit is
            // 480 frames, eight seconds at 60 frames a second.
            if (ObjectOf(car).Up().y < 0.8f || framesOffTheRoad > 8 * 60) {
                // Throwing ends the ride on the spot and tells where it went wrong.
                throw std::runtime_error(FormatText("The car went astray at progress {0}.", game.Run().LevelProgress));
            }
            return game.Run().CurrentGameStateType == GameStateType::LevelComplete;
        };
        game.RideUntil({"the level is complete", driveAndCheck});
        EXPECT_EQ(game.Run().LootSpotCounter, std::ssize(game.Data().RideLevel().LootSpots));
    }
}

// The end of the range is left out, so the levels run from 1 to 12.
INSTANTIATE_TEST_SUITE_P(EveryLevel, Roadworthiness, testing::Range(1, 13));

} // namespace
} // namespace Testing
