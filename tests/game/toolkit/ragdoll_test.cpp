/*
 * Puts a three-part ragdoll through its states: held in its pose, falling, frozen, hung from its
 * closest part, and stripped of its parts and rebuilt. The fixture builds the figure from text,
 * and the tests call the ragdoll directly, stepping the game where physics or removals must take
 * effect.
 */
#include "game/toolkit/ragdoll.hpp"

#include "support/workbench.hpp"

namespace Testing {
namespace {

using namespace Client;

class StandAloneRagdoll : public Workbench {
protected:
    /// A hand on an arm on a chest, high in the air. The chest's joint is connected to nothing.
    Ragdoll& Doll = Place<Ragdoll>(R"(
Position: [0, 20, 0]
Animator: {}
Rigidbody: {UsesGravity: false}
SphereCollider: {Radius: 0.1}
Ragdoll: {Animator: ., MainCollider: ., MainRigidbody: ., BodyParts: [Chest, Arm, Hand]}
Children:
  - {Name: Chest, Position: [1, 0, 0], BodyPart: {}, Rigidbody: {}, SphereCollider: {Radius: 0.3}, Joint: {}, Children: [
      {Name: Arm, Position: [1, 0, 0], BodyPart: {}, Rigidbody: {}, SphereCollider: {Radius: 0.3},
       Joint: {ConnectedBody: Chest, Anchor: [-0.5, 0, 0], Axis: [1, 0, 0]}, Children: [
        {Name: Hand, Position: [1, 0, 0], BodyPart: {}, Rigidbody: {}, SphereCollider: {Radius: 0.3},
         Joint: {ConnectedBody: Arm, Anchor: [-0.5, 0, 0], Axis: [1, 0, 0]}}]}]})");
    // The indexes follow the order of BodyParts in the text above. The parts sit one unit apart,
    // at x 1, 2 and 3.
    BodyPart& Chest = *Doll.BodyParts()[0];
    BodyPart& Arm = *Doll.BodyParts()[1];
    BodyPart& Hand = *Doll.BodyParts()[2];
};

TEST_F(StandAloneRagdoll, HoldsItsPoseThenFallsInOnePieceAndCanBeFrozen) {
    Run.Wait(0.5f);
    EXPECT_THAT(Hand.Owner().Position(), IsAt({3, 20, 0}));

    Doll.Activate();
    Run.Step();
    Hand.Rigidbody().AddForce(kRight * 6.0f, ForceMode::Impulse);
    // A fall from 20 units takes about two seconds, which leaves two more to come to rest. The
    // chest then lies about its radius of 0.3 above the ground.
    Run.Wait(4.0f);
    EXPECT_FALSE(Chest.HaveJoint());
    EXPECT_FALSE(Doll.MainCollider().IsEnabled());
    EXPECT_NEAR(Chest.Owner().Position().y, 0.3f, 0.2f);
    EXPECT_GT(Chest.Owner().Position().x, 3.0f) << "the hand drags the chest along";
    // The chest and hand started two units apart, so staying within 2.2 shows that the joints
    // held.
    EXPECT_LT(glm::distance(Chest.Owner().Position(), Hand.Owner().Position()), 2.2f);

    Doll.FreezeRagdoll();
    Run.Step(3);
    const Vec3 frozenAt = Hand.Owner().Position();
    Run.Wait(0.5f);
    EXPECT_THAT(Hand.Owner().Position(), IsAt(frozenAt));
}

TEST_F(StandAloneRagdoll, TheChainIsRootedAnewAtTheClosestPart) {
    Doll.Activate();
    Run.Step();
    // The hand at x 3 is closest to x 5 and becomes the root. The links turn round: the arm now
    // hangs on the hand and the chest on the arm.
    Doll.FreezeClosestPart(Place<Collider>("{Position: [5, 20, 0], BoxCollider: {IsTrigger: true}}"));

    EXPECT_EQ(Hand.ConnectedBodyPart(), nullptr);
    EXPECT_EQ(Arm.ConnectedBodyPart(), &Hand);
    EXPECT_EQ(Chest.ConnectedBodyPart(), &Arm);
    EXPECT_EQ(Arm.Owner().GetComponent<Joint>().ConnectedBody(), &Hand.Rigidbody());
    EXPECT_EQ(Hand.Owner().Parent(), &Chest.Owner());
    EXPECT_FALSE(Hand.Rigidbody().IsKinematic());
    Run.Wait(1.0f);
    for (const Ref<BodyPart>& part : Doll.BodyParts()) {
        // One second of free fall would bring a part down to about 15, so the chain is held
        // although the hand is not kinematic.
        EXPECT_GT(part->Owner().Position().y, 19.0f) << part->Owner().Name;
    }
}

TEST_F(StandAloneRagdoll, ItsPartsCanBeRemovedAndMadeAgain) {
    Doll.RemoveBodyParts();
    Run.Step();
    EXPECT_EQ(Doll.Owner().FindInChildren<BodyPart>(), nullptr);
    // Of the three joints in the text, the two that connect parts are left.
    EXPECT_EQ(Doll.Owner().FindAllInChildren<Joint>().size(), 2u);
    // Has to cope with a ragdoll that has no parts.
    Doll.FreezeClosestPart(Doll.MainCollider());

    Doll.CreateBodyParts();
    // Run after the parts are made again, before the list of them is read.
    Doll.GetComponents();
    EXPECT_EQ(Doll.BodyParts().size(), 3u);
}

} // namespace
} // namespace Testing
