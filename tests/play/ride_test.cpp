#include "engine/content/content.hpp"
#include "engine/core/text_format.hpp"
#include "game/components/damage.hpp"
#include "game/components/driving.hpp"
#include "game/components/level.hpp"
#include "game/components/motion.hpp"
#include "game/components/road_events.hpp"
#include "game/components/weapons.hpp"
#include "game/components/zombies.hpp"
#include "game/screens/game_ui.hpp"
#include "support/game.hpp"

#include <gtest/gtest.h>

namespace Testing {
namespace {

Condition KillsReach(int kills) {
    return {"enough zombies are killed", [kills](Game& game) { return game.Run().KilledOnLevel >= kills; }};
}

float SpeedOf(Entity car) {
    return glm::length(car.Get<CarProvider>().Rigidbody->Velocity());
}

TEST(Ride, FromTheMenuToTheResultAndOnToTheNextLevel) {
    Game game{AtLevel(1).WithUpgrade(UpgradeType::Health, 10)};
    const double before = game.Player().Currency;
    game.RideUntil(Shown("LevelCompleteScreen"));
    game.Wait(3s);
    EXPECT_EQ(game.Run().CurrentGameStateType, GameStateType::LevelComplete);
    EXPECT_GT(game.Run().KilledOnLevel, 20);
    EXPECT_EQ(game.Player().Currency, before + game.Run().LevelMoney);
    EXPECT_EQ(game.Text("rewardMoneyText"), FormatText("<sprite=0>{0}", game.Run().LevelMoney));
    EXPECT_EQ(game.Player().Tasks[TaskType::CompleteLevel].CurrentValue, 1);
    EXPECT_GT(game.Run().Energy, 10.0f);

    game.Tap("LevelCompleteScreen/getRewardAndGoToTheMainMenu");
    game.WaitForModule();
    EXPECT_EQ(game.Run().CurrentGameStateType, GameStateType::Ride);
    EXPECT_EQ(game.Player().LevelIdx, 1);
    EXPECT_EQ(game.Count<LevelProvider>(), 1);
    EXPECT_EQ(game.Count<PlayerTagProvider>(), 1);
    EXPECT_EQ(game.Text("GameScreen/energyText"), "0") << "not the last ride's energy";
}

TEST(Ride, TheLastLevelOfAZoneLeadsToTheNextZoneAndTheVeryLastToItself) {
    struct Case {
        int Level, Zone, LevelInZone;
    };
    for (const Case& after : {Case{4, 1, 0}, Case{12, 2, 3}}) {
        Game game{AtLevel(after.Level)};
        game.World().NewEntity().Add<LevelCompleteRequest>();
        game.Tap("hideScreenAndGoToMainMenuButton");
        game.WaitForModule();
        EXPECT_EQ(game.Run().CurrentGameStateType, GameStateType::Garage);
        EXPECT_EQ(game.Player().ZoneIdx, after.Zone);
        EXPECT_EQ(game.Player().LevelIdx, after.LevelInZone);
        EXPECT_EQ(game.Player().EventLevelIdx, after.Level);
    }
}

TEST(Ride, AWreckStopsAndHoldsItsFireAndThePlayerKeepsTheKillMoneyAndRetries) {
    Game game{AtLevel(1)};
    game.RideUntil(KillsReach(5));
    game.DestroyCar();
    EXPECT_EQ(game.Run().CurrentGameStateType, GameStateType::GameOver);
    EXPECT_EQ(game.Player().LoosesAmount, 1);
    const float energy = game.Run().Energy;

    game.Wait(3s);
    EXPECT_LT(SpeedOf(game.Car()), 0.5f);
    for (int frame = 0; frame < 120; ++frame, game.Step()) {
        ASSERT_EQ(game.Count<TransformMoving>(), 0);
    }
    EXPECT_EQ(game.Run().Energy, energy);
    EXPECT_EQ(game.Player().Currency, game.Data().BalanceData->StartMoney + game.Run().LevelMoney);

    game.Tap("LevelFailedScreen/getRewardAndGoToTheMainMenu");
    game.WaitForModule();
    EXPECT_EQ(game.Run().CurrentGameStateType, GameStateType::Ride);
    EXPECT_EQ(game.Player().LevelIdx, 0);
    EXPECT_EQ(game.Count<GameFailedEvent>(), 0);
    EXPECT_EQ(game.CarStat(StatType::Health).GetInPercent(), 1.0f);
}

TEST(Ride, DyingOnTheFinishLineCompletesTheLevel) {
    Game game{AtLevel(1)};
    game.RideUntil(KillsReach(1));
    game.Car().Get<CarProgress>().NormalizedT = 0.95f;
    game.DestroyCar();
    ASSERT_TRUE(game.Car().Has<DeadState>());
    game.Wait(1s);
    EXPECT_TRUE(game.IsShown("LevelCompleteScreen"));
    EXPECT_FALSE(game.IsShown("LevelFailedScreen"));
    EXPECT_EQ(game.Run().CurrentGameStateType, GameStateType::LevelComplete);
    EXPECT_EQ(game.Player().LoosesAmount, 0);
}

TEST(Ride, APauseHoldsEverythingStillAndImpatientTapsDoNoHarm) {
    Game game{AtLevel(1)};
    game.RideUntil(ThereIs<BulletProvider, TransformMoving>());
    const Entity bullet = Filter<BulletProvider, TransformMoving>{game.World()}.First();
    const Vec3 bulletPosition = PositionOf(bullet);
    const Vec3 carPosition = PositionOf(game.Car());
    const float energy = game.Run().Energy;

    game.Tap("pauseButton");
    game.TapBlindly("pauseButton");
    game.Wait(5s);
    EXPECT_EQ(game.Run().CurrentGameStateType, GameStateType::Pause);
    EXPECT_EQ(PositionOf(bullet), bulletPosition);
    EXPECT_EQ(PositionOf(game.Car()), carPosition);
    EXPECT_EQ(game.Run().Energy, energy);

    game.Tap("continueButton");
    game.TapBlindly("continueButton");
    game.Wait(1s);
    EXPECT_EQ(game.Run().CurrentGameStateType, GameStateType::Ride);
    EXPECT_GT(glm::distance(PositionOf(game.Car()), carPosition), 3.0f);
}

TEST(Ride, PauseAndContinueActOnceAndOnlyInARunningRide) {
    Game game{AtLevel(1)};
    game.ForceClick("pauseButton");
    game.ForceClick("pauseButton");
    for (int press = 0; press < 2; ++press) {
        game.Step();
        game.ForceClick("continueButton");
    }
    game.Step();
    ASSERT_EQ(game.Run().CurrentGameStateType, GameStateType::Ride);

    game.DestroyCar();
    game.ForceClick("pauseButton");
    game.Step();
    EXPECT_EQ(game.Run().CurrentGameStateType, GameStateType::GameOver);
}

TEST(Ride, LeavingThroughThePauseScreenGivesUpTheTakingsAndLeavesNothingBehind) {
    Game game{InMenu().WithUpgrade(UpgradeType::CritDamageMultiplier, 5).With([](SharedData& data) {
        data.PlayerData->Currency = 70;
    })};
    game.Wait(1s);
    const int entitiesInMenu = game.World().EntityCount();
    game.StartRide();
    game.RideUntil(KillsReach(15));
    ASSERT_GT(game.Player().Currency, 70);
    const size_t texts = game.Object("GameUI").GetComponent<GameUI>().WorldUiScreens().size();
    EXPECT_LT(texts, 15u) << "despawned texts leave the list";

    game.Tap("pauseButton");
    game.Tap("leaveButton");
    game.WaitForModule();
    game.Wait(2s);
    EXPECT_EQ(game.Run().CurrentGameStateType, GameStateType::Garage);
    EXPECT_EQ(game.Player().Currency, 70);
    EXPECT_EQ(game.World().EntityCount(), entitiesInMenu);
    EXPECT_EQ(game.Find("MovePoint"), nullptr);
}

TEST(Combat, ArmourAbsorbsItsShareOfACriticalHitAndLessThanOneHealthIsDeath) {
    Game game{AtLevel(1)};
    game.WaitUntil(ThereIs<CharacterProvider, InitedMarker>());
    const Entity zombie = Filter<CharacterProvider, InitedMarker>{game.World()}.First();
    Stat& health = zombie.Get<Stats>()[StatType::Health];
    health.SetAllValues(121.5f);
    zombie.Get<Stats>()[StatType::Armor].Value = 0.25f;
    game.CarStat(StatType::Attack).Value = 40.0f;
    game.CarStat(StatType::CritChance).Value = 1.0f;
    game.CarStat(StatType::CritDamageMultiplier).Value = 4.0f;

    zombie.Set(HitRequest{game.Car()});
    game.Step();
    EXPECT_EQ(health.Value, 1.5f);
    EXPECT_FALSE(zombie.Has<DeadState>());

    game.CarStat(StatType::Attack).Value = 0.2f;
    for (int hit = 0; hit < 2; ++hit, game.Step()) {
        zombie.Set(HitRequest{game.Car()});
    }
    EXPECT_TRUE(zombie.Has<DeadState>());
    EXPECT_EQ(game.Run().KilledOnLevel, 1) << "it dies only once";
}

TEST(Combat, ASawCutsOnceForEachEntryAlsoInAPause) {
    Game game{AtLevel(2).WithUpgrade(UpgradeType::CritDamageMultiplier, 10).With([](SharedData& data) {
        data.StaticData->DamageObjectStats->Value =
            *Content::Parse<StatByType>("{Attack: 1, CritChance: -1, CritDamageMultiplier: 1}");
    })};
    const Filter<EnemyTagProvider, PushRequest> hurt{game.World()};
    Entity cut;
    game.RideUntil({"a saw has cut a zombie", [&](Game&) {
                        for (auto [zombie, blow] : hurt) {
                            cut = blow.Source.Has<DamageObjectProvider>() ? zombie : cut;
                        }
                        return cut.IsAlive();
                    }});
    game.Tap("pauseButton");
    const float health = cut.Get<Stats>()[StatType::Health].Value;
    game.Wait(2s);
    EXPECT_EQ(cut.Get<Stats>()[StatType::Health].Value, health);
}

} // namespace
} // namespace Testing
