/*
 * Places bodies and triggers in a scene, steps the physics and counts the calls that a listening
 * component receives. The counts are kept under the kind of call and the name of the other object,
 * so one map shows who was heard, how often, and who was not. The tests cover collisions of a body
 * made of several colliders, a trigger moved past other bodies, and listeners that destroy what
 * they hear of.
 */
#include "engine/physics/contacts.hpp"
#include "support/on_ground.hpp"

#include <map>

namespace Testing {
namespace {

using namespace Engine;
using Contacts = OnGround;
using testing::ElementsAre;
using testing::Pair;

// Counts calls under keys such as "hit Ball". Objects of the same name share one count.
class Ear final : public Component, public ContactListener {
public:
    std::map<std::string, int> Heard;
    // Overwritten whenever a collision begins, so it is the first one just where a single
    // collision took place.
    Collision FirstCollision;
    // Does nothing by default, so that it can be called without a check.
    std::function<void(Collider&)> OnEntered = [](Collider&) {};

    void OnCollisionEnter(const Collision& collision) override {
        FirstCollision = collision;
        Note("hit", *collision.Other);
    }
    void OnCollisionStay(const Collision& collision) override { Note("touch", *collision.Other); }
    void OnTriggerEnter(Collider& other) override {
        Note("enter", other);
        OnEntered(other);
    }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }

private:
    void Note(const std::string& what, const Collider& other) { ++Heard[what + " " + other.Owner().Name]; }
};

TEST_F(Contacts, ACollisionBeginsOnceLastsEveryStepAndNamesTheColliderThatWasHit) {
    // One body with two child colliders. The ball is above Right, so Left must hear nothing.
    SceneObject& table = Run.Place(R"(
Rigidbody: {IsKinematic: true}
Children:
  - {Name: Left, Position: [-3, 1, 0], BoxCollider: {Size: 2}}
  - {Name: Right, Position: [3, 1, 0], BoxCollider: {Size: 2}})");
    SceneObject& ball = Run.Place("{Name: Ball, Position: [3, 3.3, 0], Rigidbody: {}, SphereCollider: {}}");
    Ear& onTable = table.AddComponent<Ear>();
    Ear& onLeft = table.Child(0).AddComponent<Ear>();
    Ear& onBall = ball.AddComponent<Ear>();
    Steps(60);
    const int touches = onBall.Heard["touch Right"];
    Steps(10);

    // Ten more steps add exactly ten touches. The ball hears the name of the child collider, while
    // the table, which owns the body, hears of the ball.
    EXPECT_THAT(onBall.Heard, ElementsAre(Pair("hit Right", 1), Pair("touch Right", touches + 10)));
    EXPECT_THAT(onTable.Heard, ElementsAre(Pair("hit Ball", 1), Pair("touch Ball", touches + 10)));
    EXPECT_THAT(onLeft.Heard, testing::IsEmpty());
    // The table stands still and the ball falls, so the velocity a listener gets is that of the
    // other relative to itself.
    EXPECT_THAT(onTable.FirstCollision.RelativeVelocity, IsNearPoint(Vec3(0, -4, 0), 0.3f));
    ASSERT_EQ(onBall.FirstCollision.Contacts().size(), 1u);
    EXPECT_THAT(onBall.FirstCollision.Contacts()[0].Point, IsNearPoint(Vec3(3, 2, 0), 0.1f));
    // The normal points towards the listener: up, for a ball lying on the table.
    EXPECT_THAT(onBall.FirstCollision.Contacts()[0].Normal, IsNearPoint(kUp, 0.01f));
}

TEST_F(Contacts, ASpinningTriggerOnAMovingBodyNoticesSleepersAndKinematicBodies) {
    // The carrier has no gravity and so stays level. Its second saw is inactive and must hear
    // nothing.
    Rigidbody& carrier = PlaceBody(R"(
Layer: Player
Position: [0, 1, 0]
Rigidbody: {UsesGravity: false}
BoxCollider: {}
Children:
  - {Layer: Saw, Position: [2, 0, 0], BoxCollider: {IsTrigger: true}}
  - {Layer: Saw, Position: [2, 0, 0], Active: false, BoxCollider: {IsTrigger: true}})");
    SceneObject& saw = carrier.Owner().Child(0);
    Ear& ear = saw.AddComponent<Ear>();
    Ear& switchedOff = carrier.Owner().Child(1).AddComponent<Ear>();
    const Rigidbody& walker = PlaceWalker({2, 0, 5});
    Run.Place("{Name: Truck, Layer: Stop, Position: [2, 1, 12], Rigidbody: {IsKinematic: true}, BoxCollider: {}}");
    Run.Place("{Name: Remains, Layer: Corpse, Position: [2, 1, 8], BoxCollider: {}}");
    // Gives the walker time to fall asleep before the saw arrives.
    Steps(200);

    carrier.SetVelocity({0, 0, 20});
    for (int step = 0; step < 50; ++step) {
        // Turning the trigger every step must not start the contact anew, which would show as more
        // than one enter. At 20 units a second and 0.02 seconds a step the saw moves 0.4, so it
        // needs about five steps to cross a truck, both being one unit deep.
        saw.SetLocalRotation(AngleAxis(static_cast<float>(step) * 10.0f, kUp));
        Steps(1);
    }
    const auto aFew = testing::AllOf(testing::Ge(4), testing::Le(7));
    // The map is compared as a whole, so Remains, which the saw also passes, must not appear in
    // it.
    EXPECT_THAT(ear.Heard, ElementsAre(Pair("enter Truck", 1), Pair("enter Walker", 1), Pair("exit Truck", 1),
                                       Pair("exit Walker", 1), Pair("stay Truck", aFew), Pair("stay Walker", aFew)));
    EXPECT_THAT(switchedOff.Heard, testing::IsEmpty());
    EXPECT_EQ(walker.Owner().Position(), Vec3(2, 0, 5));
}

TEST_F(Contacts, AListenerMayRemoveWhatItHearsOf) {
    SceneObject& pit = Run.Place("{Layer: Saw, SphereCollider: {Radius: 9, IsTrigger: true}}");
    Ear& ear = pit.AddComponent<Ear>();
    // Both calls happen inside the callback, while the step's other contacts are still to be
    // reported. All three walkers must be heard nonetheless.
    ear.OnEntered = [](Collider& other) {
        other.Owner().SetActive(false);
        other.Owner().Destroy();
    };
    for (const float x : {0.0f, 2.0f, 4.0f}) {
        PlaceWalker({x, 0, 0});
    }
    Steps(5);
    EXPECT_EQ(ear.Heard["enter Walker"], 3);
}

} // namespace
} // namespace Testing
