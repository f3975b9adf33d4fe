/*
 * Checks level systems that the game keeps out of its own lists, and that they do stay out. One
 * test flattens the registered lists into type names and compares them with the systems set up on
 * the workbench. Another drives the disposal of a level through request entities. The last runs a
 * restart from a private list against a full game, then rides on in the new one.
 */
#include "game/dormant/systems/level_systems.hpp"

#include "game/app/system_order.hpp"
#include "game/dormant/systems/character_systems.hpp"
#include "game/dormant/systems/facing_target_systems.hpp"
#include "game/dormant/systems/field_of_view_systems.hpp"
#include "game/dormant/systems/interaction_systems.hpp"
#include "game/dormant/systems/movement_systems.hpp"
#include "game/dormant/systems/physics_systems.hpp"
#include "game/dormant/systems/player_systems.hpp"
#include "game/dormant/systems/view_systems.hpp"
#include "support/game.hpp"
#include "support/workbench.hpp"

namespace Testing {
namespace {

using namespace Client;

using DormantSystems = Workbench;

// Flattens nested lists by recursion: a member that is itself a SystemList gives the names of its
// contents instead of its own, so a system is found however deep it is grouped.
std::vector<std::string> NamesIn(const SystemList& list) {
    std::vector<std::string> names;
    for (const auto& system : list.Systems()) {
        const System& held = *system;
        const auto* group = dynamic_cast<const SystemList*>(&held);
        std::ranges::copy(group ? NamesIn(*group) : std::vector{TypeName(typeid(held))}, std::back_inserter(names));
    }
    return names;
}

TEST_F(DormantSystems, NoneIsInTheGamesLists) {
    SystemList game{World, "Game"};
    AddFrameSystems(game, World);
    AddPhysicsStepSystems(game);
    const std::vector<std::string> registered = NamesIn(game);
    // Guards the negative checks below, which would pass without proving anything if the list were
    // empty or the names had another form.
    ASSERT_THAT(registered, testing::Contains("Client.SpawnPointSystem"));

    Use<CarMovementSystem, PushSystem, InitPathMovementSystem, TurnOffAtMovingCompleteSystem, RaycastSystem,
        TapScreenRaycastSystem, LandingSystem, LaunchSystem, PhysicAddExplosionForceSystem, PhysicForceAddToPointSystem,
        LookingAtSystem, ChangeCameraByGameStateSystem, RestartGameSystem, DisposeLevelSystem, TapToStartLevelSystem,
        WeaponDotDetectEnemySystem, WeaponResetTargetEnemySystem, UpdatePlayerCanvasSystem, AnimationSystem,
        NavigationArrowSystem, PlayerCharacterTriggerSystem, PlayerInitSystem, RagdollSystem, SkinViewSystem,
        CarWheelsSystem, CartoonRotationSpringSystem, CartoonScaleSpringSystem, DropItemSystem, FieldOfViewSystem,
        FieldOfViewDetectionSystem, DrawFieldOfViewSystem, InteractionInitSystem, TemplateInteractionProcessSystem,
        InteractionUpdateViewSystem, InteractionDoneSystem, InteractionReloadSystem, InteractionRewardSystem,
        PlayerInterruptInteractionProcessesSystem>();
    Play();
    std::vector<std::string> dormant = NamesIn(Systems);
    // These are templates, so the names stop at the bracket and the prefix match covers whatever
    // arguments they were given.
    dormant.insert(dormant.end(),
                   {"Client.CharacterStateSystem<", "Client.CreateEntityWithComponentsAtTimerDoneSystem<"});
    for (const std::string& name : dormant) {
        EXPECT_THAT(registered, testing::Not(testing::Contains(testing::StartsWith(name))));
    }
}

TEST_F(DormantSystems, EitherLevelRequestDisposesOfTheCurrentLevelAndStays) {
    PoolService pools{Shared};
    CleanService cleaner{pools};
    TemplateFactory factory{World, pools, cleaner};
    Systems.Inject(factory);
    Use<DisposeLevelSystem>();
    // Has no CurrentLevelTag, so it must outlive both rounds.
    const Entity other = Spawn("LevelMonoProvider: {}");
    for (const bool isRestart : {false, true}) {
        const Entity level = Spawn("LevelMonoProvider: {}").Add<CurrentLevelTag>();
        Play();
        EXPECT_TRUE(level.IsAlive());
        const Entity request =
            isRestart ? World.NewEntity().Add<RestartLevelRequest>() : World.NewEntity().Add<SpawnLevelRequest>();
        Play();
        EXPECT_TRUE(!level.IsAlive() && request.IsAlive() && other.IsAlive());
        // The system leaves the request in place. If it stayed, the next round's level would be
        // disposed of in the first Play, before the check that a level survives without a request.
        request.Destroy();
    }
}

TEST(RestartGame, TakesARideBackToTheMenuByWayOfANewBaseScene) {
    Game game{AtLevel(1)};
    game.Runtime().NotifyPause(true); // Saves, so that the tutorial stays done.
    game.Runtime().NotifyPause(false);
    // Turns false once the old data is destroyed, which is how the test sees the teardown.
    const Ref<SharedData> before = &game.Data();
    {
        // Scoped so that the list is gone before the step that destroys the data injected into it.
        SystemList list{game.World(), "Restart"};
        list.Add<RestartGameSystem>().Inject(game.Data()).Init();
        game.World().NewEntity().Add<RestartGameRequest>();
        list.Run();
    }
    game.Step();
    EXPECT_FALSE(before);
    game.WaitForModule();
    game.StartRide();
    game.RideUntil(ProgressPast(0.02f));
}

} // namespace
} // namespace Testing
