/*
 * Exercises movement and physics systems that react to components: a test spawns entities from
 * text, attaches a request or a stat, lets some frames pass and reads back positions, rotations
 * and leftover components. Requests are expected to be used up by the system that serves them, so
 * several tests count those that remain. Numbers in the balance data are set first, and the
 * expected motion follows from them.
 */
#include "engine/platform/input.hpp"
#include "game/components/spawning.hpp"
#include "game/dormant/components/characters.hpp"
#include "game/dormant/systems/movement_systems.hpp"
#include "game/dormant/systems/physics_systems.hpp"
#include "game/systems/core/motion_systems.hpp"
#include "support/workbench.hpp"

namespace Testing {
namespace {

using namespace Client;

using DormantMotion = Workbench;

// Gives a Stats that holds this one entry and no other.
Stats WithStat(StatType type, float value) {
    Stats stats;
    stats.Value.Add(type, Stat{value});
    return stats;
}

// The first ten frames run outside a ride and must leave the car where it was spawned. In the
// ride, CarSpeed 3 times the Speed stat 2 gives the final speed of 6 towards the target on the x
// axis. A steady rise from 0 to 6 over 60 frames, about a second, covers half of 6, hence the 3.
// At 30 degrees a second the body has turned 30 of the 90 degrees it needs, while the wheel
// already faces the target.
TEST_F(DormantMotion, TheVelocityDriveWorksOnlyInARide) {
    Use<CarMovementSystem>();
    Shared.BalanceData->CarSpeed = 3;
    Shared.BalanceData->CarRotateSpeed = 30;
    Shared.BalanceData->CarWheelRotateSpeed = 600;
    Spawn("{Position: [500, 0, 0], CarTargetTagMonoProvider: {}}");
    const Entity car = Spawn(R"({Position: [0, 1, 0], Rigidbody: {UsesGravity: false}, SphereCollider: {},
        RigidbodyMonoProvider: ., PlayerTagMonoProvider: {}, CarMonoProvider: {View: {WheelFL: L, WheelFR: R}},
        Children: [{Name: L}, {Name: R}]})");
    car.Set(WithStat(StatType::Speed, 2)).Add<InitedMarker>();
    Play(10);
    EXPECT_THAT(PositionOf(car), IsAt(kUp));

    Shared.RuntimeData->CurrentGameStateType = GameStateType::Ride;
    Play(60);
    EXPECT_THAT(car.Get<RigidbodyProvider>().Value->Velocity(), IsNearPoint(Vec3{6, 0, 0}, 0.05f));
    EXPECT_NEAR(PositionOf(car).x, 3.0f, 0.5f);
    EXPECT_NEAR(ToEuler(ObjectOf(car).Rotation()).y, 30.0f, 1.0f);
    EXPECT_THAT(ObjectOf(car).Child(1).Forward(), IsAt(kRight));
}

TEST_F(DormantMotion, APushGrowsWithTheForceBeyondTheArmourAndSwingsBack) {
    Use<PushSystem>();
    Shared.BalanceData->PushForceCoef = 10;
    // Stands on the negative x side, so the push goes towards positive x and the largest x is the
    // reach.
    const Entity hitter = Spawn("Position: [-2, 0, 0]");
    // Force 15 exceeds armour 5 by 10 and reaches 2.2. Force 1 is below the armour, yet it still
    // moves the zombie a hundredth as far instead of not at all or backwards.
    for (const auto& [force, reach] : {std::pair{15.0f, 2.2f}, {1.0f, 0.022f}}) {
        const Entity zombie = Spawn("EnemyTagMonoProvider: {}").Set(WithStat(StatType::Armor, 5));
        zombie.Set(PushRequest{hitter, force});
        Systems.Run();
        float farthest = 0.0f;
        // Steps of a millisecond catch the peak of the swing closely enough for the two percent
        // tolerance; the 0.3 seconds also cover the way back to the start.
        for (int step = 0; step < 300; ++step) {
            Run.Runtime().Step(0.001f);
            farthest = std::max(farthest, PositionOf(zombie).x);
        }
        EXPECT_NEAR(farthest, reach, reach / 50);
        EXPECT_THAT(PositionOf(zombie), IsAt({}));
    }
    Spawn("EnemyTagMonoProvider: {}").Add<Stats, PushRequest>(); // From a hitter that is gone.
    Systems.Run();
    EXPECT_EQ(Count<PushRequest>(), 0);
}

// Both movers carry id 7, but there is one path with that id. The first mover takes it, the second
// gets nothing, and the path with id 1 stays free of the InUseMarker.
TEST_F(DormantMotion, APathGoesToTheFirstMoverWithItsId) {
    Use<InitPathMovementSystem, TurnOffAtMovingCompleteSystem>();
    const Entity other = Spawn("PathMonoProvider: {Id: 1}");
    Spawn("PathMonoProvider: {Id: 7}");
    const Entity first = Spawn("PathMovementMonoProvider: {}").Set(SpawnData{7});
    const Entity second = Spawn("PathMovementMonoProvider: {}").Set(SpawnData{7});
    first.Add<TurnOffAtMovingCompleteRequest>();
    Play(2);
    EXPECT_TRUE(first.Has<StartMovingRequest>() && first.Has<SetCharacterStateRequest<IdleState>>());
    EXPECT_FALSE(second.Has<StartMovingRequest>() || other.Has<InUseMarker>());

    // The request to turn off has been pending since before the path was given out; it takes
    // effect only with the MovingCompleteEvent.
    EXPECT_TRUE(ObjectOf(first).IsActiveSelf());
    first.Add<MovingCompleteEvent>();
    Play();
    EXPECT_FALSE(ObjectOf(first).IsActiveSelf());
}

TEST_F(DormantMotion, LookingTurnsAtOnceByDefaultOrByAShareEachRun) {
    Use<LookingAtSystem>();
    const Entity quick = Spawn("Name: Quick").Set(LookingAtRequest{{5, 0, 0}});
    // The target lies 90 degrees to the right, so a share of 0.5 gives a yaw of 45 after the first
    // run. This request must outlive that run, while the quick one is already used up.
    const Entity slow = Spawn("Name: Slow").Set(LookingAtRequest{{5, 0, 0}, 0.001f, 0.5f});
    Play();
    EXPECT_THAT(ObjectOf(quick).Forward(), IsAt(kRight));
    EXPECT_NEAR(ToEuler(ObjectOf(slow).Rotation()).y, 45.0f, 0.01f);
    EXPECT_EQ(Count<LookingAtRequest>(), 1);
    Play(5);
    EXPECT_EQ(Count<LookingAtRequest>(), 0);
}

TEST_F(DormantMotion, RaysAndTapsReportWhatTheyHit) {
    Use<RaycastSystem, TapScreenRaycastSystem>();
    Run.Place("{Position: [0, 2, 0], Camera: {}}");
    const SceneObject& glass = Run.Place("{Position: [0, 2, 5], BoxCollider: {}}");
    const SceneObject& block = Run.Place("{Layer: Blocks, Position: [0, 2, 10], BoxCollider: {}}");
    // The near face of the glass is at z 4.5, since the box is centred on 5. A ray of length 5
    // gets there and the next one, of length 4, does not, which leaves one event. The first press,
    // near a corner of the screen, must add none.
    const Entity reaching =
        Spawn("{Position: [0, 2, 0], RaycastMonoProvider: {StartRaycastPoint: ., RaycastLength: 5}}");
    Spawn("{Position: [0, 2, 0], RaycastMonoProvider: {StartRaycastPoint: ., RaycastLength: 4}}");
    Input::Get().SendPointer({PointerEvent::Kind::Press, {10, 700}});
    Systems.Run();
    ASSERT_EQ(Count<RaycastEvent>(), 1);
    EXPECT_EQ(reaching.Get<RaycastEvent>().SceneObject, &glass);

    Input::Get().SendPointer({PointerEvent::Kind::Press, {640, 360}});
    Systems.Run();
    Play();
    // Tap events sit on entities without a RaycastProvider, which tells them from the ray's own.
    // The tap goes through the glass and reports the box on the Blocks layer, at its near face: 10
    // less 0.5.
    const Filter<RaycastEvent, Without<RaycastProvider>> taps{World};
    ASSERT_EQ(taps.Count(), 1);
    EXPECT_EQ(taps.First().Get<RaycastEvent>().SceneObject, &block);
    EXPECT_THAT(taps.First().Get<RaycastEvent>().HitPoint, IsAt({0, 2, 9.5f}));
}

TEST_F(DormantMotion, ALaunchedBodyLandsOnlyOnTaggedGround) {
    Use<LaunchSystem, PhysicForceAddSystem, LandingSystem>();
    Scenes::FindAll<PlaneCollider>().front()->Owner().Tag = "Ground";
    // An untagged trigger in the flight path: touching it raises a TriggerEnterEvent but must not
    // count as a landing.
    Run.Place("{Position: [0, 3, 0], BoxCollider: {IsTrigger: true}}");
    const Entity ball = Spawn(R"({Position: [0, 1, 0], Rigidbody: {}, SphereCollider: {}, RigidbodyMonoProvider: .,
        CollisionEnterMonoProvider: {}, TriggerEnterMonoProvider: {}})");
    // The launch has to cancel this sideways speed, or x would not be near 0 afterwards.
    ball.Get<RigidbodyProvider>().Value->SetVelocity({30, 0, 0});
    ball.Set(LaunchRequest{&ObjectOf(ball), {8, 9}, false});
    Systems.Run();
    Play(50);
    // Rising at 8 to 9 units a second under ordinary gravity, the ball is between about 4.3 and
    // 5.1 high after 50 frames, hence the wide tolerance.
    EXPECT_THAT(PositionOf(ball), IsNearPoint(Vec3{0, 4.7f, 0}, 0.6f));
    EXPECT_TRUE(ball.Has<TriggerEnterEvent>() && ball.Has<LandingCheckRequest>());
    Play(80);
    EXPECT_TRUE(ball.Has<LandingEvent>());
    EXPECT_FALSE(ball.Has<LandingCheckRequest>());
}

TEST_F(DormantMotion, ABlastLiftsFiveBodiesAtMostAndAForceAtAPointSpinsOnce) {
    Use<PhysicAddExplosionForceSystem, PhysicForceAddToPointSystem>();
    std::vector<Entity> crates;
    // The crates stand at x 1, 3, 5, 7, 9 and 11, and without gravity a lifted one stays up to be
    // counted.
    for (int crate = 0; crate < 6; ++crate) {
        crates.push_back(Spawn(fmt::format("{{Position: [{}, 5, 0], Rigidbody: {{UsesGravity: false}}, "
                                           "BoxCollider: {{}}, RigidbodyMonoProvider: .}}",
                                           2 * crate + 1)));
    }
    Play(2);
    World.NewEntity().Set(AddExplosionForce{{0, 5, 0}, 20, 200});
    Play(30);
    EXPECT_EQ(std::ranges::count_if(crates, [](Entity crate) { return PositionOf(crate).y > 5.5f; }), 5);
    EXPECT_EQ(Count<AddExplosionForce>(), 0);

    // The crate is centred on x 11 and pushed along z at 11.5. That lever of half a unit to the
    // right makes the spin about y negative. The velocity has no upward part, so this is the crate
    // the blast left out, and a speed still at 1 after ten frames shows that the force acted once.
    const Entity last = crates.back().Set(AddForceAtPoint{{0, 0, 50}, ForceMode::Impulse, {11.5f, 5, 0}});
    Play(10);
    const Rigidbody& body = *last.Get<RigidbodyProvider>().Value;
    EXPECT_THAT(body.Velocity(), IsAt({0, 0, 1}));
    EXPECT_LT(body.AngularVelocity().y, -1.0f);
}

} // namespace
} // namespace Testing
