/*
 * Plays whole rides and single hits in the running game and checks what they leave in the saved
 * player data, the run's state and the screens. The ride tests go from start to result, wreck,
 * pause or exit and then look at money, level and leftovers. The combat tests set the stats of the
 * car and one zombie by hand, so that the damage can be worked out exactly. Requests put into the
 * world take effect at a later step, so a step or a wait stands between a request and its check.
 */
#include "engine/content/content.hpp"
#include "engine/core/text_format.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "game/components/damage.hpp"
#include "game/components/driving.hpp"
#include "game/components/level.hpp"
#include "game/components/motion.hpp"
#include "game/components/road_events.hpp"
#include "game/components/weapons.hpp"
#include "game/components/world_ui.hpp"
#include "game/components/zombies.hpp"
#include "game/screens/game_ui.hpp"
#include "game/systems/combat/damage_systems.hpp"
#include "game/utility/colors.hpp"
#include "support/game.hpp"

#include <gtest/gtest.h>

namespace Testing {
namespace {

// Several zombies may die between two checks, so the count may jump past the number asked for.
Condition KillsReach(int kills) {
    return {"enough zombies are killed", [kills](Game& game) { return game.Run().KilledOnLevel >= kills; }};
}

float SpeedOf(Entity car) {
    return glm::length(car.Get<CarProvider>().Rigidbody->Velocity());
}

TEST(Ride, FromTheMenuToTheResultAndOnToTheNextLevel) {
    // The health upgrade is there to bring the car to the finish.
    Game game{AtLevel(1).WithUpgrade(UpgradeType::Health, 10)};
    // The money is noted before the ride, so the check below shows that the kills are paid exactly
    // once.
    const double before = game.Player().Currency;
    game.RideUntil(Shown("LevelCompleteScreen"));
    game.Wait(3s);
    EXPECT_EQ(game.Run().CurrentGameStateType, GameStateType::LevelComplete);
    EXPECT_GT(game.Run().KilledOnLevel, 20);
    EXPECT_EQ(game.Player().Currency, before + game.Run().LevelMoney);
    EXPECT_EQ(game.Text("rewardMoneyText"), FormatText("<sprite=0>{0}", game.Run().LevelMoney));
    EXPECT_EQ(game.Player().Tasks[TaskType::CompleteLevel].CurrentValue, 1);
    // Energy must be left over here, or the zero at the start of the next ride would prove
    // nothing.
    EXPECT_GT(game.Run().Energy, 10.0f);

    game.Tap("LevelCompleteScreen/getRewardAndGoToTheMainMenu");
    game.WaitForModule();
    // Despite its name, the reward button leads straight into the next ride.
    EXPECT_EQ(game.Run().CurrentGameStateType, GameStateType::Ride);
    EXPECT_EQ(game.Player().LevelIdx, 1);
    // A second level or car would mean that the finished ride was not cleared away.
    EXPECT_EQ(game.Count<LevelProvider>(), 1);
    EXPECT_EQ(game.Count<PlayerTagProvider>(), 1);
    EXPECT_EQ(game.Text("GameScreen/energyText"), "0") << "not the last ride's energy";
}

TEST(Ride, TheLastLevelOfAZoneLeadsToTheNextZoneAndTheVeryLastToItself) {
    struct Case {
        int Level, Zone, LevelInZone;
    };
    // Levels count from 1 across zones of four, while the saved indices count from 0. Level 4 is
    // the last of zone 0, so zone 1 and level 0 follow. Level 12 is the last of all and stays at
    // zone 2, level 3.
    for (const Case& after : {Case{4, 1, 0}, Case{12, 2, 3}}) {
        Game game{AtLevel(after.Level)};
        // The request finishes the level at once, without a ride.
        game.World().NewEntity().Add<LevelCompleteRequest>();
        game.Tap("hideScreenAndGoToMainMenuButton");
        game.WaitForModule();
        EXPECT_EQ(game.Run().CurrentGameStateType, GameStateType::Garage);
        EXPECT_EQ(game.Player().ZoneIdx, after.Zone);
        EXPECT_EQ(game.Player().LevelIdx, after.LevelInZone);
        EXPECT_EQ(game.Player().EventLevelIdx, after.Level);
    }
}

/// Where on the progress bar the object stands, from 0 at its left end to 1 at its right.
float OnProgressBar(const Game& game, const std::string& path) {
    // Both rectangles are in screen pixels, and dividing by the bar's width makes the result
    // independent of the window. With a bar from 100 to 500, a marker centred at 260 stands at
    // 0.4.
    const Rect bar = game.Object("levelProgressBarTransform").GetComponent<RectTransform>().ScreenRect();
    const Rect marker = game.Object(path).GetComponent<RectTransform>().ScreenRect();
    return (marker.Center().x - bar.Min.x) / bar.Size().x;
}

TEST(Ride, TheProgressBarMarksTheRoadEventsAheadAndTheCar) {
    struct Case {
        std::vector<std::pair<float, bool>> Stops; ///< Progress, and whether it is a boss.
        std::vector<float> LootSpots;
        std::vector<float> Markers; ///< A little ahead of each event but a boss, which has its own icon.
    };
    // Markers stand 0.1 ahead, so 0.3 becomes 0.4, while 0.95 is held at the bar's end, 1.0. Stops
    // fill the slots first and loot spots follow, whatever their progress. The second level has no
    // events and must show no markers.
    const Case levels[] = {{{{0.3f, false}, {0.95f, false}, {0.5f, true}}, {0.6f}, {0.4f, 1.0f, 0.7f}}, {{}, {}, {}}};
    for (const Case& level : levels) {
        SCOPED_TRACE(level.Markers.size());
        Game game{AtLevel(2).WithLevel([&level](LevelData& data) {
            data.Stopes.clear();
            for (const auto& [progress, isBoss] : level.Stops) {
                data.Stopes.push_back({.SpawnAtThisProgress = progress, .IsBoss = isBoss});
            }
            data.LootSpots.clear();
            for (const float progress : level.LootSpots) {
                data.LootSpots.push_back({.SpawnAtThisProgress = progress});
            }
        })};
        // All six slots are checked, so that unused ones are known to be hidden.
        for (size_t slot = 0; slot < 6; ++slot) {
            const std::string marker = FormatText("Event{0}", slot + 1);
            ASSERT_EQ(game.IsShown(marker), slot < level.Markers.size()) << marker;
            if (slot < level.Markers.size()) {
                EXPECT_NEAR(OnProgressBar(game, marker), level.Markers[slot], 0.01f) << marker;
            }
        }
        // In these two levels, having stops at all is the same as having a boss.
        EXPECT_EQ(game.IsShown("bossImage"), !level.Stops.empty());
        if (!level.Markers.empty()) {
            const auto icon = [&game](int slot) {
                return game.Object(FormatText("Event{0}/Icon", slot)).GetComponent<Image>().Sprite;
            };
            EXPECT_EQ(icon(1), icon(2)) << "both stops";
            EXPECT_NE(icon(1), icon(3)) << "a stop and a loot spot";
        }

        // The car's icon is checked on the move, as it would stand at the left end at the start.
        game.RideUntil(ProgressPast(0.2f));
        EXPECT_NEAR(OnProgressBar(game, "carImage"), game.Run().LevelProgress, 0.01f);
    }
}

TEST(Ride, TheLevelIsCompleteAtTheFirstStepPastNinetyNinePercentOfItsEnd) {
    // An end of 0.8 shows that progress is measured against the level's own end and not the whole
    // road.
    for (const float end : {1.0f, 0.8f}) {
        SCOPED_TRACE(end);
        Game game{AtLevel(2).WithStrongCar().WithLevel([end](LevelData& level) {
            level.LevelEndValue = end;
            // Stops and loot spots would halt the car on its way, so they are taken out.
            level.Stopes.clear();
            level.LootSpots.clear();
        })};
        float last = 0.0f;
        float beforeLast = 0.0f;
        game.RideUntil({"the level is complete", [&](Game& game) {
                            if (game.Run().CurrentGameStateType == GameStateType::Ride) {
                                // Progress is recorded while the ride lasts, and the older reading
                                // moves to beforeLast. With readings of 0.985 and then 0.991, the
                                // pair ends as 0.985 and 0.991: one step short of the mark and the
                                // first one past it.
                                beforeLast = std::exchange(last, game.Run().LevelProgress);
                            }
                            return game.Run().CurrentGameStateType == GameStateType::LevelComplete;
                        }});
        EXPECT_GE(last, 0.99f);
        EXPECT_LT(beforeLast, 0.99f);
        // Progress is relative to the end, but the position on the road is not: with an end of 0.8
        // the car stands near 0.792.
        EXPECT_NEAR(game.Car().Get<CarProgress>().NormalizedT, 0.99f * end, 0.01f);
    }
}

TEST(Ride, AWreckStopsAndHoldsItsFireAndThePlayerKeepsTheKillMoneyAndRetries) {
    Game game{AtLevel(1)};
    // Some kills come first, so that there is money to keep.
    game.RideUntil(KillsReach(5));
    game.DestroyCar();
    EXPECT_EQ(game.Run().CurrentGameStateType, GameStateType::GameOver);
    EXPECT_EQ(game.Player().LoosesAmount, 1);
    // The energy is read after the wreck, so any later change comes from a ride that should be
    // over.
    const float energy = game.Run().Energy;

    // Three seconds let the car roll to a halt and shots already in the air run out.
    game.Wait(3s);
    EXPECT_LT(SpeedOf(game.Car()), 0.5f);
    // Two seconds' worth of frames are checked one by one, since a single shot could come and go
    // between two looks.
    for (int frame = 0; frame < 120; ++frame, game.Step()) {
        ASSERT_EQ(game.Count<TransformMoving>(), 0);
    }
    EXPECT_EQ(game.Run().Energy, energy);
    EXPECT_EQ(game.Player().Currency, game.Data().BalanceData->StartMoney + game.Run().LevelMoney);

    game.Tap("LevelFailedScreen/getRewardAndGoToTheMainMenu");
    game.WaitForModule();
    EXPECT_EQ(game.Run().CurrentGameStateType, GameStateType::Ride);
    // The level index is unchanged, so the same level is ridden again.
    EXPECT_EQ(game.Player().LevelIdx, 0);
    // A failure left over from the wreck must not reach the new ride.
    EXPECT_EQ(game.Count<GameFailedEvent>(), 0);
    EXPECT_EQ(game.CarStat(StatType::Health).GetInPercent(), 1.0f);
}

TEST(Ride, TheMenuButtonOfEitherResultScreenLeadsToTheMainMenuWithTheGarageShut) {
    for (const bool isWon : {true, false}) {
        SCOPED_TRACE(isWon ? "won" : "wrecked");
        Game game{AtLevel(1)};
        if (isWon) {
            game.World().NewEntity().Add<LevelCompleteRequest>();
        } else {
            game.DestroyCar();
        }
        // The two result screens name their menu buttons differently.
        const std::string menu = isWon ? "hideScreenAndGoToMainMenuButton" : "hideScreenAndGoToTheMainMenu";
        game.WaitUntil(Shown(menu));
        EXPECT_EQ(game.Text(menu), "Menu") << "it leads to the main menu; the garage is one tap further";
        game.Tap(menu);
        game.WaitForModule();
        game.Wait(1s);
        // The garage button can be tapped only when nothing lies over it, so this also shows that
        // the menu is in front.
        EXPECT_TRUE(game.CanTap("garageButton"));
        EXPECT_FALSE(game.IsShown("GarageScreen"));
    }
}

TEST(Ride, DyingOnTheFinishLineCompletesTheLevel) {
    Game game{AtLevel(1)};
    game.RideUntil(KillsReach(1));
    // The car is put close to the end by hand and destroyed at once, so that death and finish
    // meet.
    game.Car().Get<CarProgress>().NormalizedT = 0.95f;
    game.DestroyCar();
    // If the car had survived, it would simply finish, and the checks below would pass for the
    // wrong reason.
    ASSERT_TRUE(game.Car().Has<DeadState>());
    game.Wait(1s);
    EXPECT_TRUE(game.IsShown("LevelCompleteScreen"));
    EXPECT_FALSE(game.IsShown("LevelFailedScreen"));
    EXPECT_EQ(game.Run().CurrentGameStateType, GameStateType::LevelComplete);
    // The death must not be booked as a loss either.
    EXPECT_EQ(game.Player().LoosesAmount, 0);
}

TEST(Ride, APauseHoldsEverythingStillAndImpatientTapsDoNoHarm) {
    Game game{AtLevel(1)};
    game.RideUntil(ThereIs<BulletProvider, TransformMoving>());
    // The bullet is kept as an entity so that the same one can be looked up again after the pause.
    const Entity bullet = Filter<BulletProvider, TransformMoving>{game.World()}.First();
    const Vec3 bulletPosition = PositionOf(bullet);
    const Vec3 carPosition = PositionOf(game.Car());
    const float energy = game.Run().Energy;

    game.Tap("pauseButton");
    // A second tap in the same place must not undo the pause.
    game.TapBlindly("pauseButton");
    game.Wait(5s);
    EXPECT_EQ(game.Run().CurrentGameStateType, GameStateType::Pause);
    // Positions are compared exactly: even a tiny movement means that something still runs.
    EXPECT_EQ(PositionOf(bullet), bulletPosition);
    EXPECT_EQ(PositionOf(game.Car()), carPosition);
    EXPECT_EQ(game.Run().Energy, energy);

    game.Tap("continueButton");
    // The second tap falls on a ride that is running again and must not disturb it.
    game.TapBlindly("continueButton");
    game.Wait(1s);
    EXPECT_EQ(game.Run().CurrentGameStateType, GameStateType::Ride);
    EXPECT_GT(glm::distance(PositionOf(game.Car()), carPosition), 3.0f);
}

TEST(Ride, PauseAndContinueActOnceAndOnlyInARunningRide) {
    Game game{AtLevel(1)};
    // Both clicks arrive before the game takes a step, and together they must make one pause that
    // one continue can end.
    game.ForceClick("pauseButton");
    game.ForceClick("pauseButton");
    for (int press = 0; press < 2; ++press) {
        // The step comes first, so the pause takes hold before the first continue. The second
        // continue then meets a ride that already runs.
        game.Step();
        game.ForceClick("continueButton");
    }
    game.Step();
    ASSERT_EQ(game.Run().CurrentGameStateType, GameStateType::Ride);

    game.DestroyCar();
    // The pause button is pressed after the wreck, and the state must stay GameOver instead of
    // turning into a pause.
    game.ForceClick("pauseButton");
    game.Step();
    EXPECT_EQ(game.Run().CurrentGameStateType, GameStateType::GameOver);
}

TEST(Ride, LeavingThroughThePauseScreenGivesUpTheTakingsAndLeavesNothingBehind) {
    Game game{InMenu().WithUpgrade(UpgradeType::CritDamageMultiplier, 5).With([](SharedData& data) {
        data.PlayerData->Currency = 70;
    })};
    // The menu is given a second to settle, because its entity count is the measure for leftovers
    // at the end.
    game.Wait(1s);
    const int entitiesInMenu = game.World().EntityCount();
    game.StartRide();
    game.RideUntil(KillsReach(15));
    // Without any earnings, the return to 70 below would show nothing.
    ASSERT_GT(game.Player().Currency, 70);
    const size_t texts = game.Object("GameUI").GetComponent<GameUI>().WorldUiScreens().size();
    EXPECT_LT(texts, 15u) << "despawned texts leave the list";

    game.Tap("pauseButton");
    game.Tap("leaveButton");
    game.WaitForModule();
    game.Wait(2s);
    EXPECT_EQ(game.Run().CurrentGameStateType, GameStateType::Garage);
    EXPECT_EQ(game.Player().Currency, 70);
    // After the ride the menu must hold as many entities as before it.
    EXPECT_EQ(game.World().EntityCount(), entitiesInMenu);
    EXPECT_EQ(game.Find("MovePoint"), nullptr);
}

TEST(Combat, ArmourAbsorbsItsShareOfACriticalHitAndLessThanOneHealthIsDeath) {
    Game game{AtLevel(1)};
    game.WaitUntil(ThereIs<CharacterProvider, InitedMarker>());
    const Entity zombie = Filter<CharacterProvider, InitedMarker>{game.World()}.First();
    // This is a reference to the zombie's own stat, so it shows the new value after each hit.
    Stat& health = zombie.Get<Stats>()[StatType::Health];
    health.SetAllValues(121.5f);
    zombie.Get<Stats>()[StatType::Armor].Value = 0.25f;
    game.CarStat(StatType::Attack).Value = 40.0f;
    game.CarStat(StatType::CritChance).Value = 1.0f;
    game.CarStat(StatType::CritDamageMultiplier).Value = 4.0f;

    // The request goes on the victim and names the attacker. The critical hit is 40 * 4 = 160,
    // armour takes a quarter, and 121.5 - 120 leaves 1.5. These values are exact in binary, so
    // they can be compared for equality.
    zombie.Set(HitRequest{game.Car()});
    game.Step();
    EXPECT_EQ(health.Value, 1.5f);
    EXPECT_FALSE(zombie.Has<DeadState>());

    // Each hit now takes 0.2 * 4 * 0.75 = 0.6. The first leaves 0.9, which is above zero but below
    // one and therefore death; the second strikes a zombie that is already dead.
    game.CarStat(StatType::Attack).Value = 0.2f;
    for (int hit = 0; hit < 2; ++hit, game.Step()) {
        zombie.Set(HitRequest{game.Car()});
    }
    EXPECT_TRUE(zombie.Has<DeadState>());
    EXPECT_EQ(game.Run().KilledOnLevel, 1) << "it dies only once";
}

/// The first world text that reads so, or none.
Entity TextReading(const Game& game, const std::string& text) {
    for (auto [entity, world] : Filter<WorldUiTextProvider>{game.World()}) {
        if (world.Text->Text() == text) {
            return entity;
        }
    }
    // The empty entity is not alive, so callers can test the result with IsAlive.
    return {};
}

TEST(Combat, ADamageNumberPopsUpOverItsVictimRisesAndGoes) {
    struct Case {
        float CritChance;
        std::string Number; ///< An attack of 12.7, four times that for a critical hit, with the fraction cut off.
        float FontSize;
        Color Colour;
    };
    // A chance of -1 rules out a critical hit and a chance of 1 makes it certain, so luck plays no
    // part.
    for (const Case& hit :
         {Case{-1.0f, "-12", 3.0f, Utility::enabledColor}, Case{1.0f, "-50", 4.0f, Utility::critColor}}) {
        SCOPED_TRACE(hit.Number);
        Game game{AtLevel(1)};
        game.WaitUntil(ThereIs<CharacterProvider, InitedMarker>());
        const Entity zombie = Filter<CharacterProvider, InitedMarker>{game.World()}.First();
        // The victim must outlive the hit, and without armour the number shows the full damage.
        zombie.Get<Stats>()[StatType::Health].SetAllValues(1e6f);
        zombie.Get<Stats>()[StatType::Armor].Value = 0.0f;
        game.CarStat(StatType::Attack).Value = 12.7f;
        game.CarStat(StatType::CritChance).Value = hit.CritChance;
        game.CarStat(StatType::CritDamageMultiplier).Value = 4.0f;

        zombie.Set(HitRequest{game.Car()});
        game.Step();
        // The place is noted as the number appears, because the zombie may walk on while the
        // number rises.
        const Vec3 overhead = OverheadOf(zombie);
        const Entity number = TextReading(game, hit.Number);
        ASSERT_TRUE(number.IsAlive());
        const Label& label = *number.Get<WorldUiTextProvider>().Text;
        EXPECT_EQ(label.FontSize, hit.FontSize);
        EXPECT_EQ(label.Color, hit.Colour);
        const Entity crit = TextReading(game, "CRIT!");
        // The extra word belongs to critical hits alone.
        ASSERT_EQ(crit.IsAlive(), hit.Colour == Utility::critColor);
        if (crit.IsAlive()) {
            // Only red, green and blue are compared, since the word's alpha fades with time.
            EXPECT_EQ(glm::vec3(crit.Get<WorldUiTextProvider>().Text->Color.ToVec4()), glm::vec3(hit.Colour.ToVec4()));
        }

        // The number swells to one and a half times its size by 0.3 seconds and shrinks to nothing
        // by 0.6. It has then risen 0.3 above its first place, and it is removed between 0.9 and
        // 1.1 seconds.
        game.Wait(300ms);
        EXPECT_NEAR(ObjectOf(number).LocalScale().x, 1.5f, 0.1f);
        game.Wait(300ms);
        EXPECT_NEAR(ObjectOf(number).LocalScale().x, 0.0f, 0.1f);
        EXPECT_NEAR(glm::distance(PositionOf(number), overhead + 0.3f * kUp), 0.0f, 0.05f);
        game.Wait(300ms);
        ASSERT_TRUE(number.IsAlive());
        if (crit.IsAlive()) {
            EXPECT_NEAR(crit.Get<WorldUiTextProvider>().Text->Color.ToVec4().a, 0.0f, 0.05f) << "faded";
        }
        game.Wait(200ms);
        EXPECT_FALSE(number.IsAlive());
    }
}

TEST(Combat, ASawCutsOnceForEachEntryAlsoInAPause) {
    Game game{AtLevel(2).WithUpgrade(UpgradeType::CritDamageMultiplier, 10).With([](SharedData& data) {
        // A saw now does 1 damage and no critical hits, so a zombie can be cut and live on to be
        // checked.
        data.StaticData->DamageObjectStats->Value =
            *Content::Parse<StatByType>("{Attack: 1, CritChance: -1, CritDamageMultiplier: 1}");
    })};
    const Filter<EnemyTagProvider, PushRequest> hurt{game.World()};
    Entity cut;
    game.RideUntil({"a saw has cut a zombie", [&](Game&) {
                        for (auto [zombie, blow] : hurt) {
                            // Blows from other sources leave the variable as it was. Until a saw
                            // has struck, it holds an empty entity, and the ride goes on.
                            cut = blow.Source.Has<DamageObjectProvider>() ? zombie : cut;
                        }
                        return cut.IsAlive();
                    }});
    game.Tap("pauseButton");
    // Health is read once the pause has begun, right after the cut, so a saw that cut again on
    // each frame would show up as a loss.
    const float health = cut.Get<Stats>()[StatType::Health].Value;
    game.Wait(2s);
    EXPECT_EQ(cut.Get<Stats>()[StatType::Health].Value, health);
}

} // namespace
} // namespace Testing
