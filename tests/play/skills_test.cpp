/*
 * Uses the car's skills on rides without stops, loot or dialogues, and checks what they cost,
 * which stat they raise, whom they hurt and how they end. Conditions look into the game's world
 * while the ride goes on, so a test waits for a living target or a wound instead of a guessed
 * moment. The stat a skill raises may sit on the player's entity or on a weapon's, which is why it
 * is looked up by provider. The energy tests at the end cover the refill and what a ride starts
 * with.
 */
#include "game/components/damage.hpp"
#include "game/components/level.hpp"
#include "game/components/markers.hpp"
#include "game/components/road_events.hpp"
#include "game/components/skills.hpp"
#include "game/components/weapons.hpp"
#include "game/components/zombies.hpp"
#include "game/data/sounds.hpp"
#include "support/game.hpp"
#include "support/sound_checks.hpp"

#include <gtest/gtest.h>

namespace Testing {
namespace {

/// Zombies, and nothing that would halt the car or the clock.
Scenario OnAnOpenRoad() {
    return AtLevel(2).WithStrongCar().WithLevel([](LevelData& level) {
        level.Stopes.clear();
        level.LootSpots.clear();
        level.DialogsSpots.clear();
    });
}

// Takes the first match without checking that it is the only one, so it suits providers that a
// ride has one of.
template <class Provider>
Entity Only(const Game& game) {
    return Filter<Provider>{game.World()}.First();
}

Condition HasLivingTarget() {
    return {"the car has a living target", [](Game& game) {
                // The component may be absent, its entity destroyed, or the entity still there but
                // marked dead. The order counts: Has is asked only of an entity that is alive.
                const auto* target = game.Car().Find<MyTarget>();
                return target && target->Value.IsAlive() && !target->Value.Has<DeadState>();
            }};
}

// Damage is looked up by the entity that dealt it. For rockets that is the launcher, not the
// rocket, so the launcher's provider is the one to ask for.
template <class Provider>
Condition SomeoneIsHurtBy() {
    return {"someone is hurt by a " + TypeName<Provider>(), [](Game& game) {
                for (auto [victim, damage] : Filter<LastDamage>{game.World()}) {
                    if (damage.DamagerEntity.template Has<Provider>()) {
                        return true;
                    }
                }
                return false;
            }};
}

// Bearer is a function because the entity that holds the stat can be looked up only once a game is
// running.
struct SkillCase {
    UpgradeType Skill;
    Entity (*Bearer)(const Game&);
    StatType Raises;
};

class EachSkill : public testing::TestWithParam<SkillCase> {};

TEST_P(EachSkill, CostsEnergyRaisesItsStatForItsWorkTimeAndStaysCoveredMeanwhile) {
    const auto [skill, bearerOf, raises] = GetParam();
    // The reload is made to end while the skill still works. Otherwise a button that cannot be
    // tapped near the end might be waiting for the reload, and the test could not tell the two
    // apart.
    Game game{OnAnOpenRoad().WithUpgrade(skill, 1).With([skill = skill](SharedData& data) {
        data.Upgrade(skill).ReloadDuration = 0.5f; // Shorter than its work.
    })};
    const UpgradeData& upgrade = game.Data().Upgrade(skill);
    const std::string button = ToString(skill) + "/skillButton";
    game.Wait(0.5s);
    EXPECT_FALSE(game.CanTap(button)) << "without energy";

    game.RideUntil({"the skill can be paid", [&button](Game& game) { return game.CanTap(button); }});
    game.RideUntil(HasLivingTarget());
    // This is a reference, so later reads follow the live stat, while the value and the energy
    // below are copies taken before the tap.
    const Stat& stat = bearerOf(game).Get<Stats>()[raises];
    const float before = stat.Value;
    const float energy = game.Run().Energy;
    game.Tap(button);
    EXPECT_EQ(game.Run().Energy, energy - upgrade.GetSkillUseEnergy());
    EXPECT_GT(stat.Value, before);

    // With plenty of energy, the price cannot be what keeps the button covered.
    game.Run().Energy = 100.0f;
    // Stops 0.1 s short of the end; the 0.2 s further down then goes 0.1 s past it, so the skill
    // can end neither early nor late unnoticed.
    game.Wait(Seconds{upgrade.GetSkillWorkTime() - 0.1f});
    EXPECT_GT(stat.Value, before);
    EXPECT_FALSE(game.CanTap(button));
    game.Wait(0.2s);
    EXPECT_EQ(stat.Value, before);
    EXPECT_EQ(game.Count<SkillType>(), 0);
    EXPECT_TRUE(game.CanTap(button));
}

// The first three skills raise a stat on the player's entity, the last two on the weapon's own.
// The closing lambda names each test after its skill.
INSTANTIATE_TEST_SUITE_P(
    Skills, EachSkill,
    testing::Values(SkillCase{UpgradeType::SpeedUpMachineGun, &Only<PlayerTagProvider>, StatType::AttackSpeed},
                    SkillCase{UpgradeType::Nitro, &Only<PlayerTagProvider>, StatType::Speed},
                    SkillCase{UpgradeType::AdaptiveArmor, &Only<PlayerTagProvider>, StatType::Armor},
                    SkillCase{UpgradeType::Flamethrower, &Only<FlamethrowerProvider>, StatType::Attack},
                    SkillCase{UpgradeType::RocketLauncher, &Only<RocketLauncherProvider>, StatType::Attack}),
    [](const auto& info) { return ToString(info.param.Skill); });

TEST(Skills, FireAndRocketsHurtZombies) {
    Game game{OnAnOpenRoad()
                  .WithUpgrade(UpgradeType::Attack, 0)
                  .WithUpgrade(UpgradeType::Flamethrower, 1)
                  .WithUpgrade(UpgradeType::RocketLauncher, 1)};
    game.RideUntil(ProgressPast(0.1f));
    game.UseSkill(UpgradeType::Flamethrower);
    game.WaitUntil(SomeoneIsHurtBy<FlamethrowerProvider>(), 4s);

    game.RideUntil(HasLivingTarget());
    // The target must not die of gunfire before the rocket arrives, or there would be no wound
    // left to find.
    game.Car().Get<MyTarget>().Value.Get<Stats>()[StatType::Health].SetAllValues(1000.0f);
    game.UseSkill(UpgradeType::RocketLauncher);
    game.WaitUntil(SomeoneIsHurtBy<RocketLauncherProvider>(), 2s);
    EXPECT_EQ(game.Count<RocketProvider>(), 0);
}

TEST(Skills, ARocketWhoseTargetIsGoneFizzlesAndItsSkillStillEnds) {
    Game game{OnAnOpenRoad().WithUpgrade(UpgradeType::RocketLauncher, 1)};
    game.RideUntil(HasLivingTarget());
    const float attack = Only<RocketLauncherProvider>(game).Get<Stats>()[StatType::Attack].Value;
    game.UseSkill(UpgradeType::RocketLauncher);
    ASSERT_EQ(game.Count<RocketProvider>(), 1);

    // Without range the car cannot pick a new target, so the rocket in flight is left with none
    // once the zombies are destroyed.
    game.CarStat(StatType::DetectRange).Value = 0.0f;
    for (auto [zombie, score] : Filter<DistanceToPlayer>{game.World()}) {
        zombie.Destroy();
    }
    game.Wait(5s);
    EXPECT_EQ(game.Count<RocketProvider>(), 0);
    // The rocket has to vanish without an explosion in the log, and the launcher's attack must
    // still return to its value from before the skill.
    EXPECT_EQ(game.Log.Count("ExplosionSystem 2"), 0);
    EXPECT_EQ(game.Count<SkillType>(), 0);
    EXPECT_EQ(Only<RocketLauncherProvider>(game).Get<Stats>()[StatType::Attack].Value, attack);
}

TEST(Skills, EndWithTheirRide) {
    Game game{OnAnOpenRoad().WithUpgrade(UpgradeType::Nitro, 10).WithUpgrade(UpgradeType::Flamethrower, 10)};
    const float speed = game.CarStat(StatType::Speed).Value;
    game.UseSkill(UpgradeType::Nitro);
    game.UseSkill(UpgradeType::Flamethrower);
    // The sound must be heard first, or its absence after leaving would mean nothing.
    ASSERT_TRUE(IsPlaying(game, Sounds::FlamethrowerSound));

    game.Tap("pauseButton");
    game.Tap("leaveButton");
    game.WaitForModule();
    EXPECT_FALSE(IsPlaying(game, Sounds::FlamethrowerSound));
    game.StartRide();
    // Long enough for a leftover skill to show: a raise carried over, or one taken off again in
    // the new ride, would change the speed.
    game.Wait(10s);
    EXPECT_EQ(game.CarStat(StatType::Speed).Value, speed);
}

TEST(Energy, RefillsAtTheCarsRateAlsoAfterASecondStartRequest) {
    Game game{OnAnOpenRoad()};
    game.World().NewEntity().Add<StartEarnEnergyRequest>();
    // Waits for five and a half points, well between two whole ones. At a rate of 2 that is 2.75
    // s; if the second request doubled the refill, about 11 points would have come instead of 5.
    game.Wait(Seconds{5.5f / game.CarStat(StatType::Energy).Value});
    EXPECT_EQ(game.Run().Energy, 5.0f);
    EXPECT_EQ(game.Text("GameScreen/energyText"), "5");
}

TEST(Energy, ARideStartsWithItsOwnEnergyAndShowsItFromItsFirstFrame) {
    struct Case {
        int LevelsDone;
        std::string Energy;
    };
    for (const Case& ride : {Case{0, "2"}, Case{3, "0"}}) {
        SCOPED_TRACE(ride.LevelsDone);
        Game game{InMenu().With([ride](SharedData& data) { data.PlayerData->EventLevelIdx = ride.LevelsDone; })};
        game.Run().Energy = 50.0f; // What the last ride left.
        game.Tap("goToMapButton");
        game.Tap("startButton");
        // The checks sit inside the condition so that they run whenever it is asked, from the
        // first sight of the screen until the level is ready. A check made only afterwards would
        // miss the old 50 flashing up at the start.
        game.WaitUntil({"the level has started", [&ride](Game& game) {
                            if (game.IsShown("GameScreen")) {
                                EXPECT_EQ(game.Text("GameScreen/energyText"), ride.Energy);
                                EXPECT_FALSE(game.CanTap("SpeedUpMachineGun/skillButton"));
                            }
                            return game.Count<LevelProvider, InitedMarker>() > 0;
                        }});
        EXPECT_EQ(game.Run().Energy, std::stof(ride.Energy));
        EXPECT_EQ(game.Text("GameScreen/energyText"), ride.Energy);
    }
}

} // namespace
} // namespace Testing
