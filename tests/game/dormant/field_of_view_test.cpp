/*
 * Checks what a guard's view cone detects and the mesh drawn for it. The fixture spawns the guard
 * before it registers the systems, and tests place boxes as its children, so coordinates are local
 * and +z is straight ahead. Detection waits for a timer, while the mesh is checked after a single
 * Play().
 */
#include "game/dormant/systems/field_of_view_systems.hpp"
#include "game/systems/core/timer_system.hpp"
#include "support/workbench.hpp"

namespace Testing {
namespace {

using namespace Client;

class FieldOfView : public Workbench {
protected:
    FieldOfView() {
        Use<TimerSystem<TimerToUpdateFieldOfView>, FieldOfViewSystem, FieldOfViewDetectionSystem,
            DrawFieldOfViewSystem>();
    }

    /// A child of the guard, so that places are as the guard sees them.
    SceneObject& Put(const std::string& layer, const Vec3& position) {
        SceneObject& box = Run.Place("{BoxCollider: {}, Layer: " + layer + "}");
        box.SetParent(&ObjectOf(Guard));
        box.SetLocalPosition(position);
        return box;
    }

    const Entity Guard = Spawn(R"({Position: [3, 2, 1], Rotation: [0, 90, 0], MeshRenderer: {},
        FieldOfViewMonoProvider: {ViewRadius: 10, ViewAngle: 90, TargetMask: [Player], ObstacleMask: [Blocks],
          MeshResolution: 0.1, EdgeResolveIterations: 10, EdgeDstThreshold: 0.5, ViewMeshFilter: .}})");
    FieldOfViewProvider& Cone = Guard.Get<FieldOfViewProvider>();
};

TEST_F(FieldOfView, SeesTargetsInTheConeThatNoObstacleHides) {
    // The cone reaches 45 degrees to each side. This box lies at about 43.6 degrees and is seen;
    // the one at (-4.2, 0, 4) lies at about 46.4 and is not. The Default box in between hides
    // nothing because it is not in the obstacle mask.
    SceneObject& seen = Put("Player", {4, 0, 4.2f});
    Put("Default", {2, 0, 2});
    Put("Player", {-4.2f, 0, 4});
    Put("Player", {3, 0, 12});
    Put("Enemy", {-2, 0, 5});
    Put("Player", {0, 0, 6});
    Put("Blocks", {0, 0, 3});
    Play(10);
    EXPECT_FALSE(Guard.Has<DetectionState>());
    Play(5);
    EXPECT_THAT(Cone.VisibleTargets, testing::ElementsAre(&seen));
    EXPECT_TRUE(Guard.Has<DetectionState>());

    seen.SetLocalPosition({0, 0, -3});
    Play(15);
    EXPECT_TRUE(Cone.VisibleTargets.empty());
    EXPECT_TRUE(Guard.Has<DetectionState>());
    Guard.Add<Timer<TimerToDetectionPlayer>>();
    Play();
    EXPECT_FALSE(Guard.Has<DetectionState>() || Guard.Has<Timer<TimerToDetectionPlayer>>());

    Guard.Add<DisableMarker>();
    seen.SetLocalPosition({4, 0, 5});
    Play(30);
    EXPECT_TRUE(Cone.VisibleTargets.empty());
}

TEST_F(FieldOfView, TheStepsRoundHalvesToEvenAndTooFewDrawNothing) {
    Cone.MeshResolution = 0.5f;
    // The steps are angle times resolution: 2.5 rounds to 2 and 3.5 to 4, while 0.5 rounds to 0.
    // Each triangle takes three indices.
    for (const auto& [angle, triangles] : {std::pair{5.0f, 2u}, {7.0f, 4u}, {1.0f, 0u}, {-8.0f, 0u}}) {
        Cone.ViewAngle = angle;
        Play();
        EXPECT_EQ(ObjectOf(Guard).GetComponent<MeshRenderer>().ShownMesh()->Triangles().size(), 3 * triangles) << angle;
    }
}

TEST_F(FieldOfView, TheMeshClosesInOnTheCornersOfAnObstacle) {
    Put("Blocks", {0, 0, 3});
    Cone.MaskCutawayDst = 0.25f;
    Play();
    const std::vector<MeshVertex>& vertices = Cone.ViewMesh->Vertices();
    // One vertex at the guard, ten for the rays of 90 * 0.1 = 9 steps, and two for each of the
    // obstacle's two visible corners.
    ASSERT_EQ(vertices.size(), 1u + 10u + 4u);
    EXPECT_THAT(vertices[0].Normal, IsAt(kUp));
    EXPECT_THAT(vertices[1].Position, IsAt({-7.071f, 0, 7.321f}));
    // The box's near face is at z = 2.5, and MaskCutawayDst moves the edge 0.25 further in.
    EXPECT_THAT(vertices[6].Position, IsNearPoint(Vec3{-0.5f, 0, 2.75f}, 0.01f));
    EXPECT_THAT(vertices[9].Position, IsNearPoint(Vec3{0.5f, 0, 2.75f}, 0.01f));
}

} // namespace
} // namespace Testing
