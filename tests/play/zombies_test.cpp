/*
 * Checks how zombies spawn, walk, chase, get targeted and die, on a road stripped of everything
 * else. The scenarios make the zombies passive, and a test then raises just the stats it needs and
 * places them by distance from the car. Components and markers on the entities show what the
 * systems did. The last two tests count single frames, so they depend on the order in which the
 * systems run.
 */
#include "engine/content/content.hpp"
#include "game/components/damage.hpp"
#include "game/components/driving.hpp"
#include "game/components/level.hpp"
#include "game/components/markers.hpp"
#include "game/components/motion.hpp"
#include "game/components/weapons.hpp"
#include "game/components/zombies.hpp"
#include "support/game.hpp"

#include <gmock/gmock.h>

namespace Testing {
namespace {

/// A road with nothing on it but this many slots of harmless zombies, which notice nothing.
Scenario WithZombies(int slots, float copies, float shareStandingStill = 1.0f) {
    return AtLevel(1)
        .WithLevel([slots](LevelData& level) {
            // The asset is taken out before the spawn list is replaced below, since it comes from
            // that list's first entry.
            const Asset<EnemyData> kind = level.EnemiesSpawnData.at(0).EnemyData;
            kind->Stats = *Content::Parse<StatByType>(
                "{Health: 100, Armor: 0, Attack: 1, AttackSpeed: 60, AttackRange: 0, DetectRange: 0, Speed: 1,"
                " CritChance: -1, CritDamageMultiplier: 1}");
            level.EnemiesSpawnData = {{kind, slots}};
            level.Stopes.clear();
            level.LootSpots.clear();
            level.DialogsSpots.clear();
        })
        .With([=](SharedData& data) {
            data.BalanceData->EnemySpawnMultiplier = copies;
            // Despite its name, this value is the share that stands still: with 1 nobody walks,
            // and the wandering test passes 0.
            data.BalanceData->WalkingEnemyPercent = shareStandingStill;
        });
}

/// The same, all of them placed at once and the car held at the start.
Scenario BeforeACrowd(int zombies, float shareStandingStill = 1.0f) {
    return WithZombies(zombies, 1.0f, shareStandingStill).With([](SharedData& data) {
        data.BalanceData->SpawnDensity = 1.0f;
        data.BalanceData->CarStartTime = 1000.0f;
    });
}

// Waits a second so that the crowd has spawned. The order is the filter's and says nothing about
// where they stand, so tests place them afterwards.
std::vector<Entity> ZombiesOf(Game& game) {
    game.Wait(1s);
    std::vector<Entity> zombies;
    for (auto [zombie, character] : Filter<CharacterProvider>{game.World()}) {
        zombies.push_back(zombie);
    }
    return zombies;
}

// A negative distance puts the zombie behind the car. It is measured along the car's heading at
// this moment and does not follow later turns.
void PutAhead(Game& game, Entity zombie, float distance) {
    ObjectOf(zombie).SetPosition(WithHeight(PositionOf(game.Car()) + ObjectOf(game.Car()).Forward() * distance, 0.0f));
}

Stat& StatOf(Entity zombie, StatType type) {
    return zombie.Get<Stats>()[type];
}

TEST(Zombies, AppearSlotBySlotAheadOfTheCarWithAWholeNumberOfCopiesEach) {
    constexpr int kSlots = 10;
    // The fraction of a copy is dropped: 2.9 gives 2 zombies per slot, so the counts after four
    // slots are 2, 4, 6 and 8.
    Game game{WithZombies(kSlots, 2.9f)};
    const Spline& road = Filter<LevelProvider>{game.World()}.First().Get<LevelProvider>().Path->Spline;
    const float start = game.Data().BalanceData->LevelStart / road.Length();
    const float spacing = (game.Data().RideLevel().LevelEndValue - start) / kSlots;

    for (int slot = 0; slot < 4; ++slot) {
        // Zombies that were checked carry WorkedOutMarker, so this waits for the next slot and not
        // for those already seen.
        game.RideUntil(ThereIs<CharacterProvider, Without<WorkedOutMarker>>());
        EXPECT_EQ(game.Count<CharacterProvider>(), 2 * (slot + 1));
        // Places are fractions of the road. With a start of 0.05 and an end of 0.95 the spacing is
        // 0.09, and the first slots lie at 0.10, 0.19 and 0.28.
        const float place = 2 * start + spacing * static_cast<float>(slot);
        EXPECT_GT(place, game.Car().Get<CarProgress>().NormalizedT);
        for (auto [zombie, character] : Filter<CharacterProvider, Without<WorkedOutMarker>>{game.World()}) {
            EXPECT_LT(glm::distance(PositionOf(zombie.Add<WorkedOutMarker>()), road.PositionAt(place)), 10.1f);
        }
    }
}

TEST(Zombies, WanderToAPointNearbyAndStandThere) {
    Game game{BeforeACrowd(8, 0.0f)};
    const std::vector<Entity> zombies = ZombiesOf(game);
    // Without this, a crowd in which nobody walks would pass the wait below at once.
    ASSERT_GT(game.Count<WalkingState>(), 0);
    game.WaitUntil({"all have arrived", [](Game& game) { return game.Count<WalkingState>() == 0; }}, 30s);
    game.Wait(3s);
    for (const Entity zombie : zombies) {
        EXPECT_LT(glm::distance(PositionOf(zombie), zombie.Get<CharacterProvider>().MovePoint->Position()), 2.0f);
        EXPECT_LT(glm::length(zombie.Get<RigidbodyProvider>().Value->Velocity()), 0.1f);
    }
}

TEST(Zombies, ChaseAndStrikeTheCarTheyNoticeAndVanishUnpaidWhenLeftBehind) {
    Game game{BeforeACrowd(1)};
    // The car must not notice the zombie, or it could shoot it before it strikes.
    game.CarStat(StatType::DetectRange).Value = 0.0f;
    const Entity zombie = ZombiesOf(game).at(0);
    StatOf(zombie, StatType::DetectRange).Value = 15.0f;
    StatOf(zombie, StatType::AttackRange).Value = 2.0f;
    // One unit beyond the detection range of 15; the later 14 is one unit within it.
    PutAhead(game, zombie, 16.0f);
    game.Wait(1s);
    EXPECT_FALSE(zombie.Has<DetectionState>());

    PutAhead(game, zombie, 14.0f);
    game.WaitUntil(ThereIs<PlayerTagProvider, LastDamage>());

    // Far enough behind to be out of detection range and past the distance at which enemies are
    // removed.
    PutAhead(game, zombie, -16.0f - game.Data().BalanceData->DestroyEnemyDistance);
    game.Wait(0.3s);
    EXPECT_FALSE(zombie.IsAlive());
    EXPECT_EQ(game.Run().LevelMoney, 0);
    EXPECT_EQ(game.Player().Tasks[TaskType::KillZombies].CurrentValue, 0);
}

TEST(Targeting, TakesTheNearestInRangeLikesThoseBehindAndStaysWithItsChoice) {
    const struct {
        float First, Second; ///< How far ahead of the car they stand.
        // Index of the expected target, or empty if neither is in range.
        std::optional<size_t> Chosen;
    } cases[] = {{12, 8, 1}, {8, -8.5f, 1}, {8, -9.5f, 0}, {21, -22, {}}};
    for (const auto& [first, second, chosen] : cases) {
        SCOPED_TRACE(testing::Message() << first << " and " << second);
        Game game{BeforeACrowd(2)};
        game.CarStat(StatType::DetectRange).Value = 20.0f;
        // Harmless shots keep both zombies alive, so a change of target could only be a change of
        // choice.
        game.CarStat(StatType::Attack).Value = 0.0f;
        const std::vector<Entity> zombies = ZombiesOf(game);
        PutAhead(game, zombies.at(0), first);
        PutAhead(game, zombies.at(1), second);
        game.Step();
        ASSERT_EQ(game.Car().Has<MyTarget>(), chosen.has_value());
        if (chosen) {
            // The zombie that was not chosen moves to 5 ahead, closer than the current target,
            // which must be kept all the same.
            PutAhead(game, zombies[1 - *chosen], 5.0f);
            game.Wait(1s);
            EXPECT_EQ(game.Car().Get<MyTarget>().Value, zombies[*chosen]);
        }
    }
}

TEST(SystemOrder, ABulletHurtsInTheFrameAfterItLandsAndTheKillIsPaidAndCountedInThatFrame) {
    Game game{BeforeACrowd(1)};
    // Far above the zombie's health of 100, so a single bullet kills.
    game.CarStat(StatType::Attack).Value = 1000.0f;
    const Entity zombie = ZombiesOf(game).at(0);
    const double money = game.Player().Currency;
    PutAhead(game, zombie, 8.0f);
    game.WaitUntil(ThereIs<CharacterProvider, HitRequest>());
    // The hit has been requested but not yet applied; the single step below has to do the damage,
    // the death, the pay and the count.
    EXPECT_EQ(StatOf(zombie, StatType::Health).Value, 100.0f);

    game.Step();
    EXPECT_TRUE(zombie.Has<DeadState>());
    EXPECT_EQ(game.Player().Currency, money + zombie.Get<EnemyDataComponent>().Value->DropValue);
    EXPECT_EQ(game.Player().Tasks[TaskType::KillZombies].CurrentValue, 1);
    // The event must also be used up within that frame, or the kill could be counted again in the
    // next.
    EXPECT_EQ(game.Count<DeathEvent>(), 0);
}

TEST(SystemOrder, ABlowWrecksTheCarAndEndsTheRideInTheFrameItIsStruck) {
    Game game{BeforeACrowd(1)};
    const Entity zombie = ZombiesOf(game).at(0);
    game.Player().Currency = 50;
    // Losing takes back what the loot spots gave in this ride: 50 - 20 leaves the 30 expected
    // below.
    game.Run().AllLootSpotMoney = 20;
    StatOf(zombie, StatType::Attack).Value = 1e6f;
    // Reaches the car from wherever the zombie spawned, so the blow needs no approach and falls
    // within the one step.
    StatOf(zombie, StatType::AttackRange).Value = 1e6f;
    game.Step();
    EXPECT_TRUE(game.Car().Get<CarProvider>().DestroyedView->IsActiveSelf());
    EXPECT_EQ(game.Run().CurrentGameStateType, GameStateType::GameOver);
    EXPECT_EQ(game.Player().Currency, 30);
}

} // namespace
} // namespace Testing
