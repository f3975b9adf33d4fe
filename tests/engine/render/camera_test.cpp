/*
 * Checks how a camera maps between screen and world, and how virtual cameras move the one that
 * draws. The rig tests share a scene with an eye, a car and two virtual cameras, of which Show()
 * leaves one active. They move the car, step frames and then read the eye's position, so they see
 * cuts, trailing, blends and shakes as a player would.
 */
#include "engine/core/screen.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/virtual_camera.hpp"
#include "support/test_run.hpp"

#include <gmock/gmock.h>

namespace Engine {
namespace {

MATCHER_P(IsAt, place, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, place) < 0.02f;
}

TEST(Camera, ScreenAndWorldPointsAgreeAndNarrowPicturesLoseNothingAtTheSides) {
    Testing::TestRun run;
    run.Place("{Position: [0, 5, 0], Rotation: [0, 90, 0], Camera: {FieldOfView: 90}}");
    const Camera& camera = *Camera::Main();
    // At a depth of 9, a field of view of 90 degrees reaches 9 up from the camera's height of 5,
    // to 14, and at 16:9 it reaches 16 sideways. The camera faces along x, so its right is
    // negative z. Below 16:9 the width of 16 is kept and the height grows: 960x720 gives 16 /
    // (4/3) = 12, hence 17.
    const std::pair<glm::ivec2, Vec3> topRightCorners[] = {
        {{1280, 720}, {9, 14, -16}}, {{2400, 1080}, {9, 14, -20}}, {{960, 720}, {9, 17, -16}}, {{1, 1}, {9, 21, -16}}};
    for (const auto& [size, corner] : topRightCorners) {
        run.Runtime().Resize(size);
        EXPECT_THAT(camera.ScreenToWorld(size, 9.0f), IsAt(corner));
        EXPECT_THAT(camera.WorldToScreen(corner), IsAt(Vec3{size, 9.0f}));
        EXPECT_THAT(camera.ScreenToRay(size).Direction, IsAt(Direction({0, 5, 0}, corner)));
    }
}

struct CameraRigTest : testing::Test {
    // Run has to be declared first, since the scene and the references below are taken from it as
    // the fixture is built.
    Testing::TestRun Run;
    SceneObject& Set = Run.Place(R"(
        Children:
          - {Name: Eye, Camera: {}}
          - {Name: Car}
          - {Name: Behind, VirtualCamera: {Follow: Car, LookAt: Car, Offset: [0, 6, -8], Damping: 0.2}}
          - {Name: Ahead, Active: false, VirtualCamera: {Follow: Car, LookAt: Car, Offset: [0, 6, 8], FieldOfView: 30}}
    )");
    SceneObject& Eye = *Set.FindChild("Eye");
    SceneObject& Car = *Set.FindChild("Car");

    VirtualCamera& Show(const std::string& name) {
        for (const char* each : {"Behind", "Ahead"}) {
            Set.FindChild(each)->SetActive(each == name);
        }
        return Set.FindChild(name)->GetComponent<VirtualCamera>();
    }

    /// Gives the longest way that the eye went in one frame.
    float DriveKeepingTheCarInView(int frames, float step) {
        float longest = 0.0f;
        for (int frame = 0; frame < frames; ++frame) {
            const Vec3 before = Eye.Position();
            Car.SetPosition(Car.Position() + kForward * step);
            Run.Step();
            longest = std::max(longest, glm::distance(before, Eye.Position()));
            // Measured in each frame, so a blend that swings the view off the car fails even if it
            // ends in the right place.
            EXPECT_LT(Angle(Eye.Forward(), Car.Position() - Eye.Position()), 15.0f);
        }
        return longest;
    }
};

TEST_F(CameraRigTest, CutsAtFirstThenTrailsTheTargetUnlessItWarped) {
    Run.Step();
    EXPECT_THAT(Eye.Position(), IsAt(Vec3{0, 6, -8}));

    Car.SetPosition({0, 0, 10});
    Car.SetRotation(FromEuler({25, 90, -15}));
    Run.Step();
    // One frame after the car moved 10 ahead, damping has let the eye cover less than 2 of the
    // way.
    EXPECT_LT(Eye.Position().z, -6.0f);
    Run.Wait(5.0f);
    // A heading of 90 degrees turns the offset [0, 6, -8] into [-8, 6, 0], which is added to the
    // car's [0, 0, 10]. Pitch and roll are left out.
    EXPECT_THAT(Eye.Position(), IsAt(Vec3{-8, 6, 10})) << "only the heading counts";

    Car.SetPosition({100, 0, 0});
    // The argument is how far the car was moved, from [0, 0, 10] to [100, 0, 0]. The eye is
    // carried along by the same amount within a frame, with no trailing.
    Show("Behind").NotifyTargetWarped({100, 0, -10});
    Run.Step();
    EXPECT_THAT(Eye.Position(), IsAt(Vec3{92, 6, 0}));
}

TEST_F(CameraRigTest, BlendsSwingRoundAMovingTargetAndNeverJump) {
    DriveKeepingTheCarInView(60, 0.2f);
    Show("Ahead");
    EXPECT_LT(DriveKeepingTheCarInView(30, 0.2f), 1.0f);
    Show("Behind");
    EXPECT_LT(DriveKeepingTheCarInView(10, 0.2f), 1.0f);

    Show("Ahead");
    // The blend must finish with the time scale at 0, so it cannot depend on scaled time.
    Time::SetScale(0.0f);
    EXPECT_LT(DriveKeepingTheCarInView(61, 0.0f), 1.0f);
    EXPECT_THAT(Eye.Position(), IsAt(Car.Position() + Vec3{0, 6, 8}));
    EXPECT_FLOAT_EQ(Camera::Main()->FieldOfView, 30.0f);
}

TEST_F(CameraRigTest, ACameraThatLetsGoHoldsThePictureInsteadOfFlyingBackToItsOldPlace) {
    Run.Step();
    Show("Ahead");
    // The car travels 60 units meanwhile, so a return to the place where Behind last stood would
    // show clearly.
    DriveKeepingTheCarInView(300, 0.2f);
    const Vec3 last = Eye.Position();

    VirtualCamera& camera = Show("Behind");
    camera.Follow = camera.LookAt = nullptr;
    Run.Wait(2.0f);
    EXPECT_THAT(Eye.Position(), IsAt(last));
}

TEST_F(CameraRigTest, AShakeDiesAway) {
    Run.Step();
    Set.AddComponent<ShakeSource>().Impulse(kRight);
    Run.Step();
    EXPECT_GT(Eye.Position().x, 0.1f);
    Run.Wait(1.0f);
    EXPECT_THAT(Eye.Position(), IsAt(Vec3{0, 6, -8}));
}

} // namespace
} // namespace Engine
