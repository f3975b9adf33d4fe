/*
 * Plays ride after ride in a single Game, leaves each by the next in a rotating list of endings,
 * and checks that nothing piles up. Once the menu has settled, the loop takes a census of live
 * things and compares it with the one taken after the first ride. Heap use at the end is held
 * against heap use around the middle, with some slack.
 */
#include "engine/async/scheduler.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/scenes.hpp"
#include "game/services/pool_service.hpp"
#include "stress/stress.hpp"

#include <malloc.h>

#include <map>

namespace Testing {
namespace {

// A pooled object hides its whole subtree, so pools may grow without upsetting the census. A root
// with two plain children and a pooled one gives 3, whatever hangs below the pooled one.
size_t ObjectsOutsidePools(const SceneObject& object) {
    if (object.FindComponent<PoolObject>()) {
        return 0;
    }
    size_t count = 1;
    for (const auto& child : object.Children()) {
        count += ObjectsOutsidePools(*child);
    }
    return count;
}

// The counts carry names so that a failed comparison prints which of them moved.
std::map<std::string, size_t> Census(const Game& game) {
    size_t objects = 0;
    for (const SceneObject* root : Scenes::Roots()) {
        objects += ObjectsOutsidePools(*root);
    }
    return {{"entities", game.World().EntityCount()},
            {"objects", objects},
            {"bodies", Physics::BodyCount()},
            {"tweens", Tweens::Get().RunningCount()},
            {"routines", Scheduler::Get().RoutineCount()}};
}

void LeaveThroughPause(Game& game) {
    // RideUntil answers dialogs that stop the ride, which could otherwise cover the pause button.
    game.RideUntil({"the ride can be paused", [](Game& game) { return game.CanTap("pauseButton"); }});
    game.Tap("pauseButton");
    game.Tap("leaveButton");
}

void RideIntoAFight(Game& game) {
    game.RideUntil(ProgressPast(0.1f));
    // UseSkill tops up the energy, so even the last skill in the list can be paid for.
    for (const Asset<UpgradeData>& skill : game.Data().StaticData->Skills) {
        game.UseSkill(skill->UpgradeType);
    }
}

/// Every way back to the menu, most of them with all skills still working.
const std::function<void(Game&)> kEndings[] = {
    [](Game& game) {
        game.RideUntil(Shown("LevelCompleteScreen"));
        game.Tap("hideScreenAndGoToMainMenuButton");
    },
    [](Game& game) {
        RideIntoAFight(game);
        LeaveThroughPause(game);
    },
    [](Game& game) {
        RideIntoAFight(game);
        game.DestroyCar();
        game.Tap("hideScreenAndGoToTheMainMenu");
    },
    [](Game& game) {
        RideIntoAFight(game);
        game.DestroyCar();
        game.Tap("adRewardButton");
        // Tap gives up after 3 s, so this wait gives the reward button about 9 s in all.
        game.Wait(6s);
        game.Tap("getRewardAndGoToTheMainMenu");
        game.WaitForModule();
        LeaveThroughPause(game);
    },
    [](Game& game) {
        game.RideUntil(Shown("goToButton"));
        game.Tap("goToButton");
        game.WaitUntil(Shown("scavengingPanel"), 15s);
        game.Wait(5s);
        LeaveThroughPause(game);
    },
    [](Game& game) {
        game.RideUntil(Shown("LevelCompleteScreen"));
        game.Tap("getRewardAndGoToTheMainMenu");
        game.WaitForModule();
        RideIntoAFight(game);
        LeaveThroughPause(game);
    },
};

using Endurance = StressTest;

TEST_F(Endurance, RideAfterRideLeavesNothingBehind) {
    constexpr int kWays = std::size(kEndings);
    constexpr size_t kMemorySlack = 1 << 20; // Tables that have grown for a somewhat busier ride.
    Game game{InMenu().WithSeed(Seed()).WithStrongCar().With([](SharedData& data) {
        for (const Asset<UpgradeData>& skill : data.StaticData->Skills) {
            data.PlayerData->UpgradesLevel[skill->UpgradeType] = skill->MaxLevel;
        }
    })};

    const int rides = Amount(2 * kWays, 50);
    std::map<std::string, size_t> afterTheFirst;
    size_t bytesAtHalfway = 0;
    for (int ride = 0; ride < rides; ++ride) {
        // Set again before every ride, since a ride that was won may have moved the player on.
        game.Player().LevelIdx = 1; // A level with a loot spot and a stop.
        game.StartRide();
        kEndings[ride % kWays](game);
        game.WaitForModule();
        // Leftover tweens and routines get time to run out before they are counted.
        game.Wait(6s);
        game.Log.Forget();
        // The baseline is taken after a ride, so what the first ride creates once and keeps is not
        // held against the later ones.
        if (ride == 0) {
            afterTheFirst = Census(game);
        }
        ASSERT_EQ(Census(game), afterTheFirst) << "after ride " << ride;
        // With 12 rides the last update comes at index 5, when each of the six endings has been
        // played once.
        bytesAtHalfway = ride < rides / 2 ? mallinfo2().uordblks : bytesAtHalfway;
    }
    // The sanitizers' allocator reports nothing here, and looks for leaks itself.
    EXPECT_LE(mallinfo2().uordblks, bytesAtHalfway + kMemorySlack);
    std::printf("%zu bytes in use halfway, %zu at the end\n", bytesAtHalfway, mallinfo2().uordblks);
}

} // namespace
} // namespace Testing
