/*
 * Tests the systems that throw or steer a rigid body, running them inside the physics step. A
 * component on the ball owns a world and a system list and runs the list on each step; the fixture
 * puts an entity for the ball into that world, and the tests attach a request to it.
 */
#include "game/systems/core/motion_systems.hpp"

#include "engine/ecs/system_list.hpp"
#include "game/components/motion.hpp"
#include "support/on_ground.hpp"

namespace Testing {
namespace {

using namespace Client;

/// Runs the systems that push bodies about, where the game does.
class Pusher final : public Component {
public:
    // Must stay declared before the list, which is constructed from it.
    EntityWorld World;

    Pusher() { _systems.Add<DirectionalLaunchSystem, VelocityMovingSystem, PhysicForceAddSystem>().Init(); }
    void OnPhysicsStep() override { _systems.Run(); }

private:
    SystemList _systems{World, "Pushes"};
};

// Ball has to come before Pushed, whose initialiser adds the Pusher to the ball's object and
// creates the entity in its world.
class PushedBody : public OnGround {
protected:
    Rigidbody& Ball = PlaceBody("{Position: [0, 5, 0], Rigidbody: {Mass: 2, UsesGravity: false}, SphereCollider: {}}");
    const Entity Pushed = Ball.Owner()
                              .AddComponent<Pusher>()
                              .World.NewEntity()
                              .Set(RigidbodyProvider{&Ball})
                              .Set(SceneObjectProvider{&Ball.Owner()});
};

TEST_F(PushedBody, IsThrownOnceFromRestUpAndAlongItsDirection) {
    // The throw starts from rest, so none of this may remain. Further steps must not add to the
    // speed either, as the request works once.
    Ball.SetVelocity({0.0f, 0.0f, 50.0f});
    Pushed.Set(DirectionalLaunchRequest{.Force = {6.0f, 6.0f}, .Direction = kRight});
    Steps(5);
    EXPECT_THAT(Ball.Velocity(), IsNearPoint(Vec3(3.0f, 6.0f, 0.0f), 0.01f));
    EXPECT_TRUE(Pushed.Has<LandingCheckRequest>());
}

TEST_F(PushedBody, SpeedsUpTowardsItsGoalAndRestsThere) {
    // The goal is the target plus the offset, (4, 5, 0), level with the ball, so it moves along x
    // alone.
    Pushed.Set(VelocityMoving{.Target = &Run.Place("{Position: [4, 0, 0]}"), .Offset = 5.0f * kUp});
    Steps(50);
    EXPECT_THAT(Ball.Velocity(), IsNearPoint(2.0f * kRight, 0.1f)) << "after a second at the default rate";
    EXPECT_FALSE(Pushed.Has<MovingCompleteEvent>());

    Steps(100);
    EXPECT_TRUE(Pushed.Has<MovingCompleteEvent>());
    EXPECT_THAT(Ball.Owner().Position(), IsNearPoint(Vec3(4.0f, 5.0f, 0.0f), 0.1f));
}

} // namespace
} // namespace Testing
