/*
 * Fixes the order in which systems run, for the frame and for the physics step. Game state comes
 * first, then timers and spawning, the start of a ride, road events, zombies, weapons, the results
 * of damage, skills, and the end of the ride with its sums. A system can react in the same pass to
 * what was written above it, but not to what is written below it, so moving a line can delay or
 * lose an effect.
 */
#include "game/app/system_order.hpp"

#include "game/app/cheat_system.hpp"
#include "game/systems/car/car_start_systems.hpp"
#include "game/systems/car/car_wheel_movement_system.hpp"
#include "game/systems/car/halt_systems.hpp"
#include "game/systems/combat/damage_systems.hpp"
#include "game/systems/combat/death_systems.hpp"
#include "game/systems/combat/impact_systems.hpp"
#include "game/systems/combat/projectile_systems.hpp"
#include "game/systems/combat/targeting_systems.hpp"
#include "game/systems/combat/weapon_setup_systems.hpp"
#include "game/systems/combat/world_ui_systems.hpp"
#include "game/systems/core/device_systems.hpp"
#include "game/systems/core/motion_systems.hpp"
#include "game/systems/core/spawn_systems.hpp"
#include "game/systems/core/timer_system.hpp"
#include "game/systems/flow/game_state_systems.hpp"
#include "game/systems/flow/garage_systems.hpp"
#include "game/systems/flow/level_end_systems.hpp"
#include "game/systems/flow/level_start_systems.hpp"
#include "game/systems/flow/tutorial_system.hpp"
#include "game/systems/progress/idle_reward_system.hpp"
#include "game/systems/progress/ledger_systems.hpp"
#include "game/systems/progress/mission_systems.hpp"
#include "game/systems/road/car_target_systems.hpp"
#include "game/systems/road/dialog_spot_system.hpp"
#include "game/systems/road/loot_spot_systems.hpp"
#include "game/systems/road/stop_systems.hpp"
#include "game/systems/skills/car_skill_systems.hpp"
#include "game/systems/skills/energy_system.hpp"
#include "game/systems/skills/weapon_skill_systems.hpp"
#include "game/systems/zombies/zombie_behaviour_systems.hpp"
#include "game/systems/zombies/zombie_spawn_systems.hpp"

namespace Client {
namespace {

// A list is itself a System, so a group takes one place in the outer list, and its members run
// there together in the order given.
template <class... Systems>
std::unique_ptr<System> Group(EntityWorld& world, const char* name) {
    auto group = std::make_unique<SystemList>(world, name);
    group->Add<Systems...>();
    return group;
}

template <class... Kinds>
std::unique_ptr<System> TimerSystems(EntityWorld& world) {
    // One TimerSystem is made per kind named: DelayTimer and StartTimer, for instance, would give
    // a group of two systems in that order.
    return Group<TimerSystem<Kinds>...>(world, "TimerSystems");
}

} // namespace

void AddFrameSystems(SystemList& list, EntityWorld& world) {
    list.Add<InitGameSystem, InitGarageSystem, SetGameStateSystem, TutorialSystem>();
    // CheatSystem stands near the top, so the requests it creates exist before the currency and
    // gasoline systems near the end run in the same frame.
    list.Add<IdleRewardSystem, VibrationSystem, AudioSystem, CheatSystem>();

    // A kind left out here gets no TimerSystem in this list. The timers stand above the spawn
    // group, so DespawnAtTimerSystem runs after them in the same frame.
    list.Add(TimerSystems<EnableTimer, DisableTimer, EnableCanvasTimer, DisableCanvasTimer, DropMoneyTimer, StartTimer,
                          DeadDespawnTimer, ImpactTimer, DelayTimer, ReloadingTimer, SpawnStopBossEvent, FireStateTimer,
                          EndSkillTimer, TimerToLoot, DespawnTimer, ShowingEarningViewTimer>(world));
    list.Add(Group<DespawnAtTimerSystem, SpawnLevelSystem, SpawnPointSystem>(world, "SpawnSystems"));
    // An empty pack is allowed; the group keeps its place and name and has no systems to run.
    list.Add(Group<>(world, "InputSystems"));
    list.Add(Group<TransformMovingSystem>(world, "MovementSystems"));
    list.Add(Group<GarageScreenSystem>(world, "UserInterfaceSystems"));

    // The start of a ride.
    list.Add<StartInitLevelSystem, SpawnEntitiesAtInitLevelSystem, CompleteInitLevelSystem>();
    list.Add<StartLevelSystem, StartLevelSoundSystem, StartMovingTargetSystem, MovingTargetSystem>();
    list.Add<InitPlayerCarSystem, DelayedStartPlayerCarSystem, InitFlamethrowerSystem, InitRocketLauncherSystem>();

    // Road events.
    list.Add<LootSpotMovingTargetSystem, SpawnLootSpotSystem, InitLootSpotSystem, SpawnLootSpotEnemiesSystem>();
    list.Add<LootSpotSystem, CarLootSpotSystem, CompleteLootSpotSystem>();
    list.Add<SpawnDialogSpotSystem>();
    list.Add<SpawnStopSystem, KillEnemiesNearStopBossSystem, InitStopSystem, CarStopEventSystem>();
    list.Add<CarDestroyedStopSystem, CarContinueDriveSystem, CarStopDriveSystem>();

    // Zombies.
    list.Add<SpawnEnemiesSystem, EnemyWalkingSystem, EnemyInitSystem, EnemyDetectSystem>();
    list.Add<EnemyDestroyByDistanceSystem, EnemyAttackSystem>();

    // Weapons. Hits written above the damage system count in this frame, those below it in the next.
    list.Add<InitDamageObjectsSystem, DamageObjectsSystem, RotationObjectsSystem, UpgradeImpactSystem>();
    // Detection and the check that the target is alive come before shooting, so a shot can go by
    // this frame's choice.
    list.Add<WeaponDistanceDetectEnemySystem, CheckMyTargetIsAlive, WeaponDetectStopSystem>();
    list.Add<WeaponShootEnemySystem, WeaponRotateToEnemySystem>();
    list.Add<DamageSystem, BulletHitSystem, RocketHitSystem, ExplosionSystem>();

    // What damage leads to.
    list.Add<UpdateStateCanvasSystem, PlayerCarDamageImpactSystem, EnemyDamageImpactSystem, StopDamageImpactSystem>();
    // Loot is dropped before DeathSystem runs and picked up after it; the impact systems have had
    // their turn by then.
    list.Add<UpdateDamageWorldUiSystem, DropEnemyLootSystem, DeathSystem, GetLootSystem, RotateWorldUiSystem>();

    // Skills.
    list.Add<SpeedUpMachineGunSkillSystem, NitroSkillSystem, AdaptiveArmorSkillSystem, FlamethrowerSkillSystem>();
    // FlamethrowerDamageSystem stands below DamageSystem, so its hits fall under the rule for the
    // next frame.
    list.Add<RocketLauncherSkillSystem, FlamethrowerDamageSystem>();

    // The end of a ride, and the books.
    list.Add<LevelProgressSystem, LevelCompleteSystem, GameOverSystem, EnergySystem>();
    list.Add<CalculateCurrencySystem, CalculateGasolineSystem, UserInterfaceCurrencySystem>();
    list.Add<CheckMissionSystem, ProgressMissionSystem>();

    // SpawnStopBossEvent is named here and among the timers above, so a change to it touches both
    // places.
    list.OneFrame<GameStateChangedEvent, DeathEvent, DamageEvent, MovingCompleteEvent, EarnCurrencyEvent, UpgradeEvent,
                  UseSkillEvent, SpendCurrncyEvent, SpawnStopBossEvent, TaskEvent>();
}

// This list runs from OnPhysicsStep and not from OnFrame, so nothing here fixes its order against
// the frame's systems. Among its own members, the movement systems run before
// PhysicForceAddSystem.
void AddPhysicsStepSystems(SystemList& list) {
    list.Add<CarWheelMovementSystem, EnemyMoveSystem, DirectionalLaunchSystem, VelocityMovingSystem>();
    list.Add<PhysicForceAddSystem>();
    list.OneFrame<CollisionEnterEvent, CollisionStayEvent, TriggerEnterEvent, TriggerExitEvent, RaycastEvent>();
}

} // namespace Client
