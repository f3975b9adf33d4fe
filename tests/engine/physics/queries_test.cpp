/*
 * Asks the physics about a scene without moving it: which surface a ray meets first, which
 * colliders a sphere touches and where a collider lies. Expected points follow from the sizes and
 * positions in the scene texts. The queries come straight after placing, with no step of the
 * tests' own in between.
 */
#include "engine/physics/physics.hpp"
#include "support/on_ground.hpp"

#include <limits>

namespace Testing {
namespace {

using namespace Engine;
using Queries = OnGround;

constexpr float kEndless = std::numeric_limits<float>::infinity();

TEST_F(Queries, RaysHitTheNearestSurfaceOfEveryShape) {
    // Size 2 times scale 2 makes the box 4 long on its x axis, which the rotation lays along z. It
    // reaches from 8 to 12, and the minus sign of the scale must not matter.
    Run.Place("{Name: Box, Position: [0, 1, 10], Rotation: [0, 90, 0], Scale: [-2, 1, 1], BoxCollider: {Size: 2}}");
    Run.Place("{Name: Ball, Layer: Blocks, Position: [0, 1, 20], SphereCollider: {Radius: 1, IsTrigger: true}}");
    Run.Place("{Name: Pole, Position: [10, 0, 0], CapsuleCollider: {Radius: 1, Height: 6, Center: [0, 3, 0]}}");
    struct Case {
        Ray Cast;
        float Reach;
        LayerMask Mask;
        // Empty where the ray should hit nothing; Point and Normal are then not compared.
        std::string Name;
        Vec3 Point{};
        Vec3 Normal{};
    };
    const LayerMask all = LayerMask::All();
    // The near face is 8 away, so a reach of 7.9 misses. A ray that starts inside a shape passes
    // out of it, to the ball or the ground behind. The upper cap of the pole is centred at height
    // 5: at 5.6 the ray is 0.6 above that and meets it 0.8 before the axis, at 9.2. The slanting
    // ray covers 5 units, dropping 3 and going 4 forwards.
    const Case cases[] = {
        {{kUp, kForward}, kEndless, all, "Box", {0, 1, 8}, -kForward},
        {{kUp, kForward}, 7.9f, all, ""},
        {{kUp, kForward}, kEndless, LayerMask::Of(Layers::Named("Blocks")), "Ball", {0, 1, 19}, -kForward},
        {{{0, 1, 10}, kForward}, kEndless, all, "Ball", {0, 1, 19}, -kForward},
        {{kUp, -kForward}, kEndless, all, ""},
        {{{0, 4, 0}, kRight}, kEndless, all, "Pole", {9, 4, 0}, -kRight},
        {{{0, 5.6f, 0}, kRight}, kEndless, all, "Pole", {9.2f, 5.6f, 0}, {-0.8f, 0.6f, 0}},
        {{{0, 6.1f, 0}, kRight}, kEndless, all, ""},
        {{{10, 3, 0}, -kUp}, kEndless, all, "Ground", {10, 0, 0}, kUp},
        {{{900, 3, 0}, {0, -0.6f, 0.8f}}, kEndless, all, "Ground", {900, 0, 4}, kUp},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        const std::optional<RayHit> hit = Physics::Raycast(test.Cast, test.Reach, test.Mask);
        ASSERT_EQ(hit ? hit->Collider->Owner().Name : "", test.Name);
        if (hit) {
            EXPECT_THAT(hit->Point, IsNearPoint(test.Point, 1e-3f));
            EXPECT_THAT(hit->Normal, IsNearPoint(test.Normal, 1e-3f));
        }
    }
}

TEST_F(Queries, ASmallBufferGetsTheNearestOfTheLiving) {
    // All in one place inside the sphere. They would fill the small buffer if they were not left
    // out before the nearest are chosen.
    for (int index = 0; index < 12; ++index) {
        Run.Place("{Layer: Corpse, SphereCollider: {}}");
    }
    const auto walkerAt = [this](float x) { return PlaceWalker({x, 0, 0}).Owner().FindComponent<Collider>(); };
    // Its centre is outside the radius of 5, but its collider reaches in; the one at 5.5 no longer
    // does.
    Collider* grazed = walkerAt(5.3f);
    Collider* second = walkerAt(-3.0f);
    Collider* first = walkerAt(2.0f);
    walkerAt(5.5f);
    // The nearest of all, yet not found, since its body has collisions switched off.
    walkerAt(1.0f)->AttachedRigidbody()->SetDetectsCollisions(false);

    std::array<Collider*, 2> buffer{};
    EXPECT_EQ(Physics::OverlapSphere(kUp, 5.0f, buffer), 2u);
    EXPECT_THAT(buffer, testing::ElementsAre(first, second));
    EXPECT_THAT(Physics::OverlapSphere(kUp, 5.0f), testing::ElementsAre(first, second, grazed));
    EXPECT_THAT(Physics::OverlapSphere(kUp, 5.0f, LayerMask::Of(Layers::Named("Corpse"))), testing::SizeIs(12));
}

TEST_F(Queries, BoundsAndClosestPointsFollowTheObject) {
    // Locally the box spans -2 to 4 on z. The quarter turn lays that along world x, so around 5 it
    // spans 3 to 9, and its width of 2 becomes -1 to 1 on z.
    const Collider& box =
        Run.Place("{Position: [5, 0, 0], Rotation: [0, 90, 0], BoxCollider: {Size: [2, 2, 6], Center: [0, 1, 1]}}")
            .GetComponent<Collider>();
    EXPECT_THAT(box.WorldBounds().Min, IsNearPoint(Vec3(3, 0, -1), 1e-4f));
    EXPECT_THAT(box.WorldBounds().Max, IsNearPoint(Vec3(9, 2, 1), 1e-4f));
    EXPECT_THAT(box.ClosestPoint({20, 1, 9}), IsNearPoint(Vec3(9, 1, 1), 1e-4f));
    // A point inside the box is its own closest point and comes back unchanged.
    EXPECT_EQ(box.ClosestPoint({4, 1, 0}), Vec3(4, 1, 0));
}

} // namespace
} // namespace Testing
