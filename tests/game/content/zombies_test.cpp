/*
 * Plays the shipped zombie templates through their animators and checks the poses they reach. Each
 * template runs with three blend values, while the chase's commands keep arriving on every step,
 * as they do in the game. An attack has to finish before running resumes, and a death has to
 * outlast later triggers.
 */
#include "engine/animation/animators.hpp"
#include "engine/content/content.hpp"
#include "engine/scene/scenes.hpp"
#include "game/app/game_components.hpp"
#include "game/components/zombies.hpp"
#include "support/test_run.hpp"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Client;

class ZombieLook : public testing::TestWithParam<std::string> {
protected:
    ZombieLook() { RegisterGameComponents(); }

    /// What the chase does on every step.
    void ChaseFor(Animator& animator, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            animator.SetTrigger("IsRun");
            animator.SetBool("IsAttacking", false);
            Run.Step();
        }
    }

    TestRun Run;
};

TEST_P(ZombieLook, FinishesItsBlowAndStaysDownWhateverItIsTold) {
    for (const float variant : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(variant);
        SceneObject& look =
            Scenes::Instantiate(*Content::Load<ObjectTemplate>("templates/zombies/" + GetParam() + ".yaml"));
        Animator& animator = look.GetComponent<Animator>();
        ASSERT_NE(look.FindInChildren<HipsTag>(), nullptr);
        for (const char* blend : {"RunIdx", "AttackIdx", "DeathIdx"}) {
            animator.SetFloat(blend, variant);
        }
        // Posing comes before the reading, so that the height belongs to the state the animator
        // has reached.
        const auto heightOf = [&look](const char* part) {
            Animators::PoseWithin({}, 1.0f);
            return look.FindChild(part)->Position().y;
        };

        animator.SetTrigger("IsAttack");
        // After 30 steps of being told to run, the attack must still be playing; after 90 in all
        // it must have given way.
        ChaseFor(animator, 30);
        EXPECT_TRUE(animator.IsInState("Attack"));
        ChaseFor(animator, 60);
        EXPECT_TRUE(animator.IsInState("Run"));
        EXPECT_GT(heightOf("Head"), 0.9f);

        // The rival triggers are set in the same frame as the death, and the chase then goes on
        // for 180 steps.
        for (const char* trigger : {"IsDeath", "IsAttack", "IsIdle", "IsWalking"}) {
            animator.SetTrigger(trigger);
        }
        ChaseFor(animator, 180);
        EXPECT_LT(heightOf("Head"), 0.6f);
        EXPECT_LT(heightOf("Hips"), 0.3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ZombieLook,
                         testing::Values("weak_a", "weak_b", "weak_c", "medium_a", "medium_b", "strong_a", "strong_b",
                                         "boss_desert", "boss_valley", "boss_city"));

} // namespace
} // namespace Testing
