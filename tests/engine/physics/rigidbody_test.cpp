/*
 * Pushes, parents, drops and joins bodies and checks where they end up. Steps advances the physics
 * by fixed steps, while Run.Step advances whole frames, between which the shown position is
 * interpolated. Bodies need time to settle, so most tests make a change, run many steps and then
 * measure. Exact comparisons stand where a walker must be on the ground itself; the others allow a
 * small error.
 */
#include "engine/physics/joint.hpp"
#include "engine/physics/physics.hpp"
#include "support/on_ground.hpp"

namespace Testing {
namespace {

using namespace Engine;
using Bodies = OnGround;

// With no gravity and no damping of spin, a push can be read from the velocities some steps later.
constexpr auto kFloating = R"(
Position: [0, 10, 0]
Rigidbody: {Mass: 2, UsesGravity: false, AngularDamping: 0}
SphereCollider: {Radius: 1})";

TEST_F(Bodies, ForcesChangeTheMotionOnce) {
    struct Case {
        std::function<void(Rigidbody&)> Push;
        Vec3 Velocity;
        Vec3 Spin;
    };
    // A plain force acts for one step: 100 / 2 * 0.02 = 1. An impulse is divided by the mass
    // alone: 6 / 2 = 3. Applied one unit above the centre, an impulse of 4 also turns the sphere,
    // whose inertia is 0.4 * 2 * 1 = 0.8, at 4 / 0.8 = 5.
    const Case cases[] = {
        {[](Rigidbody& body) {
             body.AddForce({100, 0, 0});
         },
         {1, 0, 0},
         {}},
        {[](Rigidbody& body) {
             body.AddForce({0, 0, 6}, ForceMode::Impulse);
         },
         {0, 0, 3},
         {}},
        {[](Rigidbody& body) {
             body.AddForceAtPosition({0, 0, 4}, {0, 11, 0}, ForceMode::Impulse);
         },
         {0, 0, 2},
         {5, 0, 0}},
        {[](Rigidbody& body) {
             // At distance 3 of 6 half the force is left: 500 / 2 * 0.02 = 5. The direction is
             // taken from a point 4 lower, so it is (3, 4) / 5. From 7 away, in the next case,
             // nothing arrives.
             body.AddExplosionForce(1000, {-3, 10, 0}, 6, 4);
         },
         {3, 4, 0},
         {}},
        {[](Rigidbody& body) {
             body.AddExplosionForce(1000, {-7, 10, 0}, 6, 4);
         },
         {},
         {}},
    };
    for (const Case& test : cases) {
        Rigidbody& body = PlaceBody(kFloating);
        test.Push(body);
        // More than one step, so that a force which went on acting would show.
        Steps(5);
        EXPECT_THAT(body.Velocity(), IsNearPoint(test.Velocity, 1e-3f));
        EXPECT_THAT(body.AngularVelocity(), IsNearPoint(test.Spin, 1e-3f));
        // The next case places its body at the same spot.
        body.Owner().SetActive(false);
    }
}

TEST_F(Bodies, AreShownMovingEvenlyBetweenStepsAndTurningThemCostsNoWay) {
    Rigidbody& body = PlaceBody(kFloating);
    body.SetVelocity({6, 0, 0});
    Run.Step(5);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = body.Owner().Position().x;
        // Writing the rotation must not also write back the interpolated position, which would set
        // the body back a little each frame.
        body.Owner().SetRotation(AngleAxis(static_cast<float>(frame), kUp));
        Run.Step();
        ASSERT_NEAR(body.Owner().Position().x - before, 6.0f * kFrame, 1e-4f);
    }
    body.Owner().SetPosition({-50, 3, 0});
    // A position that was set is a jump: it shows at once, not as a glide from the old place. The
    // tolerance leaves room for one frame of motion.
    Run.Step();
    EXPECT_THAT(body.Owner().Position(), IsNearPoint(Vec3(-50, 3, 0), 0.2f));
}

TEST_F(Bodies, ABodyBelowAnotherIsNotCarriedByItsMotion) {
    Rigidbody& resting = PlaceWalker({5, 0, 0});
    Rigidbody& flying = PlaceBody(kFloating);
    Steps(2);
    // The parent both flies and turns, which would carry along a child without a body. After 4
    // seconds at speed 4 it is near 16, while the walker has kept its place in the world.
    resting.Owner().SetParent(&flying.Owner());
    flying.SetVelocity({0, 1, 4});
    flying.SetAngularVelocity({0, 2, 0});
    Run.Wait(4.0f);
    EXPECT_GT(flying.Owner().Position().z, 15.0f);
    EXPECT_THAT(resting.Owner().Position(), IsNearPoint(Vec3(5, 0, 0), 0.01f));
}

TEST_F(Bodies, AWalkerDropsSleepsWakesAndIsLiftedOnlyByAPush) {
    Rigidbody& walker = PlaceWalker({0, 1, 0});
    Steps(10);
    EXPECT_THAT(walker.Owner().Position().y, testing::AllOf(testing::Gt(0.5f), testing::Lt(0.95f)));
    Steps(300);
    EXPECT_EQ(walker.Owner().Position(), Vec3{});

    // The upward part of a velocity that is set must not lift a standing walker; the impulse below
    // does.
    walker.SetVelocity({3, 3, 0});
    Steps(10);
    EXPECT_GT(walker.Owner().Position().x, 0.3f);
    EXPECT_EQ(walker.Owner().Position().y, 0.0f);

    walker.AddForce(kUp * 100.0f, ForceMode::Impulse);
    Steps(10);
    EXPECT_GT(walker.Owner().Position().y, 0.4f);
    Steps(100);
    EXPECT_EQ(walker.Owner().Position().y, 0.0f);
}

TEST_F(Bodies, EachColliderMeetsWhatItsOwnLayerMeets) {
    // The near face is at 3 - 0.5 = 2.5, and a walker that is held stops with its centre near 2.
    Run.Place("{Layer: Player, Position: [0, 1, 3], BoxCollider: {Size: [20, 2, 1]}}");
    Rigidbody& living = PlaceWalker({-3, 0, 0});
    Rigidbody& dead = PlaceWalker({0, 0, 0});
    Rigidbody& both = PlaceWalker({3, 0, 0});
    Steps(2);
    dead.Owner().GetComponent<Collider>().SetEnabled(false);
    for (Rigidbody* walker : {&dead, &both}) {
        // Puts the child's collider well ahead of the walker. It passes through the wall, so dead
        // goes on, whereas both is still stopped by its own collider.
        walker->Owner().Child(0).SetLocalPosition({0, 1, 1.5f});
        walker->Owner().Child(0).GetComponent<Collider>().SetEnabled(true);
    }
    for (Rigidbody* walker : {&living, &dead, &both}) {
        walker->SetVelocity({0, 0, 12});
    }
    Steps(200);
    EXPECT_NEAR(living.Owner().Position().z, 2.0f, 0.15f);
    EXPECT_NEAR(both.Owner().Position().z, 2.0f, 0.15f);
    EXPECT_GT(dead.Owner().Position().z, 4.0f);
}

TEST_F(Bodies, ASleeperFallsWhenItsSupportGoesAndNothingIsLeftBehind) {
    // The count is taken after a step, so that it includes what the fixture itself has placed.
    Steps(1);
    const size_t before = Physics::BodyCount();
    Rigidbody& shelf =
        PlaceBody("{Position: [0, 3, 0], Rigidbody: {IsKinematic: true}, BoxCollider: {Size: [4, 1, 4]}}");
    Rigidbody& crate = PlaceBody("{Position: [0, 5, 0], Rigidbody: {}, BoxCollider: {}}");
    Steps(300);
    // The shelf's centre at 3 plus two halves of one unit.
    EXPECT_THAT(crate.Owner().Position(), IsNearPoint(Vec3(0, 4, 0), 0.1f));

    // The crate has had time to fall asleep, and must be woken when its support stops colliding.
    // The shelf is kinematic and stays where it is.
    shelf.SetDetectsCollisions(false);
    Steps(200);
    EXPECT_NEAR(crate.Owner().Position().y, 0.5f, 0.05f);
    EXPECT_EQ(shelf.Owner().Position().y, 3.0f);

    shelf.Owner().Destroy();
    crate.Owner().Destroy();
    Steps(2);
    EXPECT_EQ(Physics::BodyCount(), before);
}

TEST_F(Bodies, AJointHoldsWithinItsLimitUntilItIsReconnectedOrGone) {
    // Kinematic at first, so the limb does not fall before it is connected. Its anchor, one unit
    // left of the centre, lies at (0, 10, 0), where the hook is placed.
    Rigidbody& limb = PlaceBody(R"(
Position: [1, 10, 0]
Rigidbody: {IsKinematic: true, LinearDamping: 0.9}
BoxCollider: {Size: [2, 0.5, 0.5]}
Joint: {Anchor: [-1, 0, 0], Axis: [1, 0, 0], SwingLimit: 45})");
    Rigidbody& hook = PlaceBody("{Position: [0, 10, 0], Rigidbody: {IsKinematic: true}, SphereCollider: {}}");
    const auto pivot = [&limb] { return limb.Owner().ToWorld(-kRight); };
    Steps(2);
    limb.SetKinematic(false);
    limb.Owner().GetComponent<Joint>().SetConnectedBody(&hook);
    Steps(300);
    EXPECT_THAT(pivot(), IsNearPoint(Vec3(0, 10, 0), 0.05f));
    // The free end sinks until the swing limit stops it.
    EXPECT_NEAR(Angle(limb.Owner().Right(), kRight), 45.0f, 4.0f);

    hook.Owner().SetPosition({0, 11, 0});
    Steps(100);
    EXPECT_THAT(pivot(), IsNearPoint(Vec3(0, 11, 0), 0.05f));

    // Without a connected body the joint holds the limb to the world where it is now, so the hook
    // can go without the pivot moving.
    limb.Owner().GetComponent<Joint>().SetConnectedBody(nullptr);
    hook.Owner().Destroy();
    Steps(100);
    EXPECT_THAT(pivot(), IsNearPoint(Vec3(0, 11, 0), 0.1f));

    limb.Owner().GetComponent<Joint>().Destroy();
    Steps(400);
    // The limb is 2 long, so even standing on end its centre would be no higher than about 1.
    EXPECT_LT(limb.Owner().Position().y, 1.1f);
}

} // namespace
} // namespace Testing
