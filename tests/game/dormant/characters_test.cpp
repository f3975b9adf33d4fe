/*
 * Plays single character systems on small hand-made entities: aiming, animation, states, delayed
 * components, ragdolls, skins, the navigation arrow and springs. Each test names its systems with
 * Use, adds components or requests, lets Play() run them and then reads the result from components
 * or scene objects. Requests are the usual input, so several tests also check that a served
 * request is gone, since one left behind could be served again.
 */
#include "game/dormant/systems/character_systems.hpp"
#include "game/dormant/systems/facing_target_systems.hpp"
#include "game/dormant/systems/player_systems.hpp"
#include "game/dormant/systems/timed_components_system.hpp"
#include "game/dormant/systems/view_systems.hpp"
#include "game/systems/core/timer_system.hpp"
#include "support/workbench.hpp"

#include <set>

namespace Testing {
namespace {

using namespace Client;

using DormantCharacters = Workbench;

TEST_F(DormantCharacters, TheGunPrefersZombiesAheadAndDropsOneBehindOnlyForThem) {
    DebugService debug;
    Systems.Inject(debug);
    Use<WeaponResetTargetEnemySystem, WeaponDotDetectEnemySystem>();
    // The body is turned by 180 degrees, yet the checks below count +z as ahead.
    const Entity car = Spawn(R"({PlayerTagMonoProvider: {}, Children: [{Name: Body, Rotation: [0, 180, 0]}],
        CarMonoProvider: {View: {Body: Body}, MachineGunShootPoints: [Body]}})");
    car.Get<Stats>().Value.Add(StatType::DetectRange, Stat{10});
    const auto zombieAt = [this](int z) {
        return Spawn(fmt::format("Position: [0, 0, {}]", z)).Add<EnemyTagProvider>();
    };
    // Plays before it looks, so every call also moves the game on. An empty Entity stands for no
    // target.
    const auto target = [&] {
        Play();
        return car.Has<MyTarget>() ? car.Get<MyTarget>().Value : Entity{};
    };
    // None of these may be chosen: 11 is outside the range of 10, and the two nearer ones are
    // ruled out by DeadState and StopProvider.
    zombieAt(11);
    zombieAt(2).Add<DeadState>();
    zombieAt(3).Add<StopProvider>();
    EXPECT_EQ(target(), Entity{});

    const Entity behind = zombieAt(-4);
    EXPECT_EQ(target(), behind);
    EXPECT_TRUE(car.Has<AttackRequest>());
    car.Remove<AttackRequest>();
    EXPECT_EQ(target(), behind);
    EXPECT_FALSE(car.Has<AttackRequest>()) << "it was kept, not chosen again";

    const Entity ahead = zombieAt(9);
    EXPECT_EQ(target(), ahead);
    // While stopped, the gun no longer prefers what is ahead, so the zombie at distance 4 wins
    // over the one at 9.
    car.Add<StopState>().Remove<MyTarget>();
    EXPECT_EQ(target(), behind);
    car.Remove<StopState>();
    behind.Destroy();
    EXPECT_EQ(target(), ahead);
}

TEST_F(DormantCharacters, AnimatorRequestsAreServedAfterThePlayersReset) {
    Use<PlayerInitSystem, AnimationSystem, UpdatePlayerCanvasSystem>();
    const Entity hero = Spawn(R"({PlayerTagMonoProvider: {}, AnimatorMonoProvider: {Value: .}, Animator: {Controller: {
        Parameters: {Jump: Trigger, Duck: Trigger, IsArmed: Bool, Style: Float, Pace: Float, Stale: Bool},
        States: {Idle: {Clip: {Length: 1}}}}}})");
    Animator& animator = *hero.Get<AnimatorProvider>().Value;
    animator.SetBool("Stale", true);
    hero.Set(SetAnimationBoolRequest{"IsArmed", true}).Set(SetAnimationNumRequest{"Style", 3});
    hero.Set(SetAnimationSpeedRequest{"Pace", 1.5f}).Add<UpdateStateCanvasRequest>();
    hero.Set(SetAnimationRequest{"Jump"}).Set(ResetAnimationTriggerRequest{"Jump"});
    Play(2);
    // Stale was set before the first frame and is cleared by the reset, while the requests, which
    // were also waiting by then, still take effect. Jump had a set and a reset request together
    // and ends up set, so the reset is served first. No state has a transition that could use the
    // trigger up.
    EXPECT_TRUE(animator.GetBool("IsArmed") && animator.GetBool("Jump") && !animator.GetBool("Stale"));
    EXPECT_EQ(animator.GetFloat("Style"), 3.0f);
    EXPECT_EQ(animator.GetFloat("Pace"), 1.5f);
    EXPECT_THAT(hero.ComponentNames(), testing::Each(testing::Not(testing::EndsWith("Request"))));

    hero.Set(ResetAnimationTriggerRequest{"Jump"});
    Play();
    EXPECT_FALSE(animator.GetBool("Jump"));
}

TEST_F(DormantCharacters, ANewStateReplacesTheOldButNotDeath) {
    Use<CharacterStateSystem<ShootingState>>();
    const Entity hero = World.NewEntity()
                            .Add<CurrentCharacterState<IdleState>, CurrentCharacterState<DeadState>,
                                 SetCharacterStateRequest<ShootingState>>();
    Play();
    // Names all the components left, so it also proves that IdleState and the request are gone.
    EXPECT_THAT(hero.ComponentNames(), testing::UnorderedElementsAre(TypeName<CurrentCharacterState<DeadState>>(),
                                                                     TypeName<CurrentCharacterState<ShootingState>>()));
}

TEST_F(DormantCharacters, HeldBackComponentsArriveOnceWhenTheTimerRunsOut) {
    using Request = CreateEntityWithComponentsAtTimerDoneRequest<EnableTimer>;
    Use<TimerSystem<EnableTimer>, CreateEntityWithComponentsAtTimerDoneSystem<EnableTimer>>();
    const Entity target = World.NewEntity().Set(CarAcceleration{1});
    // The first request copies its components onto an existing target, turning 1 into 2. The
    // second names no target, so a new entity receives DeadState.
    World.NewEntity()
        .Set(Request{World.NewEntity().Set(CarAcceleration{2}), true, target})
        .Set(Timer<EnableTimer>{0.1f});
    const Entity buffer = World.NewEntity().Add<DeadState>();
    const Entity request = World.NewEntity().Set(Request{buffer}).Set(Timer<EnableTimer>{0.1f});
    Play(3);
    EXPECT_EQ(target.Get<CarAcceleration>().Value, 1.0f);
    Play(5);
    EXPECT_EQ(target.Get<CarAcceleration>().Value, 2.0f);
    EXPECT_FALSE(buffer.IsAlive());
    EXPECT_EQ(Count<DeadState>(), 1);

    // A timer that runs out at once must not deliver again. The four entities are the target, the
    // two that carried requests and the one created; both buffers are gone.
    request.Add<Timer<EnableTimer>>();
    Play(2);
    EXPECT_EQ(World.EntityCount(), 4);
}

TEST_F(DormantCharacters, BonesStayPutUntilTheRagdollIsEnabled) {
    Use<RagdollSystem>();
    const Entity doll = Spawn(R"({RagdollMonoProvider: {BodyParts: [Bone]},
        Children: [{Name: Bone, Position: [0, 3, 0], Rigidbody: {}, SphereCollider: {}}]})");
    Systems.Run();
    Play(30);
    EXPECT_THAT(ObjectOf(doll).Child(0).Position(), IsAt({0, 3, 0}));
    doll.Add<EnableRagdollRequest>();
    Play(120);
    EXPECT_NEAR(ObjectOf(doll).Child(0).Position().y, 0.5f, 0.1f);
    EXPECT_FALSE(doll.Has<EnableRagdollRequest>());
}

TEST_F(DormantCharacters, ExactlyOneSkinIsShownAndKept) {
    Use<SkinViewSystem>();
    std::set<int> chosen;
    for (int hero = 0; hero < 20; ++hero) {
        const Entity entity = Spawn(R"({SkinViewMonoProvider: {SkinViews: [A, B, C], IsRandomSkin: true},
            Children: [{Name: A}, {Name: B}, {Name: C}]})");
        Play();
        // Read after the first frame and compared after the second, so a skin chosen anew each
        // frame would be caught.
        const int skin = entity.Get<SkinViewProvider>().SkinViewNum;
        Play();
        for (const auto& view : ObjectOf(entity).Children()) {
            EXPECT_EQ(view->IsActiveSelf(), view->SiblingIndex() == skin);
        }
        chosen.insert(skin);
    }
    EXPECT_EQ(chosen.size(), 3u);
}

TEST_F(DormantCharacters, TheArrowFollowsItsGoalLevelWithTheGround) {
    Use<NavigationArrowSystem>();
    SceneObject& arrow = ObjectOf(Spawn("{Active: false, NavigationArrowMonoProvider: {ArrowSceneObject: .}}"));
    SceneObject& goal = Run.Place("Position: [0, 9, -4]");
    World.NewEntity().Set(EnableNavigationArrowRequest{&goal});
    Play();
    // The goal moves after the request was served, so the arrow has to follow it. Its height of 9
    // must not tilt the arrow, which points exactly right.
    goal.SetPosition({4, 9, 0});
    Play();
    EXPECT_THAT(arrow.Forward(), IsAt(kRight));
    World.NewEntity().Add<DisableNavigationArrowRequest>();
    Play();
    EXPECT_FALSE(arrow.IsActiveSelf());
    EXPECT_EQ(World.EntityCount(), 1);
}

TEST_F(DormantCharacters, ASpringLeansAndSquashesItsBody) {
    Use<CartoonRotationSpringSystem, CartoonScaleSpringSystem>();
    const SceneObject& toy = ObjectOf(Spawn(R"({Position: [5, 5, 5], Rotation: [0, 90, 0],
        Children: [{Name: Weight}, {Name: Body}],
        CartoonSpringMonoProvider: {SpringTransform: Weight, ObjectTransform: ., ObjectBody: Body, IsRotate: true,
          IsScale: true, ScaleDown: [2, 0.5, 2], ScaleUp: [0.8, 2, 0.8], ScaleCoef: 2, RotationCoef: 10}})"));
    // Each row gives the weight's local position, then the body's angles and scale. For {1, -0.25,
    // 2} the angles are 2 * 10 about x and -1 * 10 about z. The height times ScaleCoef is -0.5, so
    // the scale goes half of the way from 1 to ScaleDown: 1.5, 0.75, 1.5. A height of 1 goes twice
    // the way to ScaleUp, past it, to 0.6, 3, 0.6.
    const Vec3 cases[][3] = {{{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
                             {{1, -0.25f, 2}, {20, 0, -10}, {1.5f, 0.75f, 1.5f}},
                             {{0, 1, 0}, {0, 0, 0}, {0.6f, 3, 0.6f}}};
    for (const auto& [weight, angles, scale] : cases) {
        toy.Child(0).SetLocalPosition(weight);
        Play();
        EXPECT_THAT(ToEuler(toy.Child(1).LocalRotation()), IsAt(angles));
        EXPECT_THAT(toy.Child(1).LocalScale(), IsAt(scale));
    }
}

} // namespace
} // namespace Testing
