/*
 * Checks tracks and animators, mostly by driving a small scene through a TestRun. The Animation
 * fixture places a figure with a child named Arm, and Animate attaches an animator whose
 * controller is parsed from inline text. The tests then set parameters, step the run and read the
 * animator's state, the arm's transform or a registered field.
 */
#include "engine/animation/animator.hpp"

#include "engine/animation/animated_properties.hpp"
#include "engine/animation/animator_controller.hpp"
#include "engine/animation/animators.hpp"
#include "engine/content/content.hpp"
#include "engine/core/time.hpp"
#include "support/test_run.hpp"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Engine;

class Animation : public testing::Test {
protected:
    Animator& Animate(const std::string& controller, bool isUnscaled = false) {
        // The figure is switched off while the animator is added and filled in, so that it becomes
        // active only with its controller in place.
        Figure.SetActive(false);
        Animator& animator = Figure.AddComponent<Animator>();
        animator.Controller = Content::Parse<AnimatorController>(controller);
        animator.IsUnscaled = isUnscaled;
        Figure.SetActive(true);
        return animator;
    }

    TestRun Run;
    SceneObject& Figure = Run.Place("Children: [{Children: [{Name: Arm, Position: [10, 0, 0], Scale: 2}]}]");
    SceneObject& Arm = *Figure.FindChild("Arm");
};

TEST(Track, PassesSmoothlyThroughItsKeysAndNeverBeyond) {
    struct Case {
        // Written as value or value@time. Keys without a time are spread evenly: 0 and 4 lie at
        // times 0 and 1, but at 0 and 0.5 when looping, so that the way back to the first key
        // fills the rest.
        std::vector<std::string> Keys;
        bool IsLooping;
        std::vector<Vec2> Samples;
    };
    const Case cases[] = {
        {{"7"}, false, {{0, 7}, {1, 7}}},
        {{"7"}, true, {{0, 7}, {0.6f, 7}}},
        {{"0", "4"}, false, {{0, 0}, {0.25f, 0.625f}, {0.5f, 2}, {1, 4}}},
        {{"0", "4"}, true, {{0.5f, 4}, {0.75f, 2}, {1, 0}}},
        {{"0", "9@0.2", "9", "1"}, false, {{0.2f, 9}, {0.4f, 9}, {0.6f, 9}, {1, 1}}},
        {{"2@0.25", "6@0.75"}, true, {{0, 4}, {0.25f, 2}, {1, 4}}},
        {{"2@0.25", "6@0.75"}, false, {{0, 2}, {1, 6}}},
    };
    for (const Case& test : cases) {
        Track track;
        Parse(test.Keys, track);
        track.Prepare(test.IsLooping);
        for (const Vec2& sample : test.Samples) {
            EXPECT_NEAR(track.At(sample.x), sample.y, 1e-4f) << "case " << &test - cases << " at " << sample.x;
        }
    }
}

TEST_F(Animation, TransitionsFollowTriggersConditionsAndExitTimes) {
    Animator& animator = Animate(R"(
Parameters: {Go: Trigger, Die: Trigger, IsTired: Bool, Gear: [Int, 1]}
AnyState: [{To: Dead, When: [Die]}, {To: Run, When: [Go, not IsTired]}]
States:
  Idle: {}
  Run: {Clip: {Length: 1, Loop: true}, Transitions: [{To: Idle, When: [Gear < 1], ExitTime: 1, Fade: 0.5}]}
  Dead: {IsFinal: true})");
    animator.SetBool("IsTired", true);
    animator.SetTrigger("Go");
    animator.SetTrigger("Unheard");
    Run.Step();
    // A trigger whose transition is held back by another condition stays set for later, while one
    // that the controller does not declare reads as false.
    EXPECT_TRUE(animator.IsInState("Idle") && animator.GetBool("Go") && !animator.GetBool("Unheard"));

    animator.SetBool("IsTired", false);
    animator.SetInteger("Gear", 0);
    // Run lasts 1 second and may leave only at its end: after 0.9 it still plays, and 0.3 later
    // the half-second fade to Idle is under way.
    Run.Wait(0.9f);
    EXPECT_TRUE(animator.IsInState("Run") && !animator.GetBool("Go"));
    Run.Wait(0.3f);
    EXPECT_TRUE(animator.IsInState("Idle") && animator.IsInTransition());

    // With both triggers set the animator must end in Dead, which stands first in the list and,
    // being final, is not left for Run.
    animator.SetTrigger("Go");
    animator.SetTrigger("Die");
    Run.Step(5);
    EXPECT_TRUE(animator.IsInState("Dead") && !animator.IsInTransition());

    animator.Rebind();
    Run.Step();
    EXPECT_TRUE(animator.IsInState("Idle"));
    // Rebind brings back the declared default of 1 in place of the 0 set above.
    EXPECT_EQ(animator.GetFloat("Gear"), 1.0f);
}

TEST_F(Animation, BlendsClipsOverTheRestPoseOnlyWhenSeen) {
    Animator& animator = Animate(R"(
Parameters: {Kind: Float}
States:
  Wave:
    BlendBy: Kind
    Clips:
      - {Tracks: {Arm: {X: 100}}}
      - {Tracks: {Arm: {X: 2, Yaw: 40}, Missing: {X: 1}}}
      - {Tracks: {Arm: {X: 4, ScaleY: 2}}})");
    animator.SetFloat("Kind", 0.75f);
    Run.Step();
    Animators::PoseWithin({0, 0, 60}, 50.0f);
    EXPECT_EQ(Arm.LocalPosition().x, 10.0f);

    Animators::PoseWithin({0, 0, 40}, 50.0f);
    // Kind 0.75 over three clips is 0.75 * 2 = 1.5, halfway between the second and the third. So x
    // is 10 + (2 + 4) / 2 = 13, the yaw 40 / 2 = 20, and the y scale 2 * (1 + 2) / 2 = 3.
    EXPECT_EQ(Arm.LocalPosition().x, 13.0f);
    EXPECT_NEAR(ToEuler(Arm.LocalRotation()).y, 20.0f, 1e-3f);
    EXPECT_EQ(Arm.LocalScale(), Vec3(2, 3, 2));
}

TEST_F(Animation, AWidgetFadesWhilePausedAndStartsAfreshWhenEnabled) {
    struct Veil : Component {
        float Density = 0.8f;
    };
    AnimatedProperties::Register<Veil>("Density", &Veil::Density,
                                       [](Veil& veil, float value) { veil.Density = value; });
    const Veil& veil = Arm.AddComponent<Veil>();
    Animator& animator = Animate(R"(
Parameters: {IsShow: Bool}
States:
  Hide: {Clip: {Tracks: {Arm: {Density: 0}}}, Transitions: [{To: Show, When: [IsShow], Fade: 1}]}
  Show: {Transitions: [{To: Hide, When: [not IsShow], Fade: 1}]})",
                                 true);
    Time::SetScale(0.0f);
    animator.SetBool("IsShow", true);
    Run.Wait(0.5f);
    // Show has no clip, so it stands for the resting density of 0.8; half of the fade from 0 gives
    // 0.4, although the time scale is 0.
    EXPECT_NEAR(veil.Density, 0.4f, 0.01f);

    animator.SetBool("IsShow", false);
    Run.Wait(0.5f);
    EXPECT_NEAR(veil.Density, 0.2f, 0.01f) << "An interrupted fade goes on from where it was.";

    Figure.SetActive(false);
    animator.SetBool("IsShow", true);
    Figure.SetActive(true);
    // Enabling shows the start state at once, without a step and without a fade.
    EXPECT_EQ(veil.Density, 0.0f);
    Run.Wait(1.1f);
    EXPECT_EQ(veil.Density, 0.8f);

    // No track drives the scale, so the animator must leave a value set from outside alone.
    Arm.SetLocalScale(Vec3{5.0f});
    Run.Step();
    EXPECT_EQ(Arm.LocalScale(), Vec3{5.0f});
}

TEST_F(Animation, MistakesInAControllerAreNamed) {
    const std::pair<std::string, std::string> cases[] = {
        {"States: {}", "a state to start in"},
        {"States: {A: {Transitions: [{To: B}]}}", "no state 'B'"},
        {"States: {A: {Transitions: [{To: A, When: [not Go]}]}}", "no parameter 'Go'"},
        {"States: {A: {Clip: {Tracks: {Arm: {Pich: 1}}}}}", "'Pich' of 'Arm'"},
        {"States: {A: {Clip: {Tracks: {Arm: {X: [0, 1@0.6, 2@0.4]}}}}}", "must ascend"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT([&] { Content::Parse<AnimatorController>(test.first); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(test.second)));
    }
}

} // namespace
} // namespace Testing
