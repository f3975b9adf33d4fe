/*
 * Small helpers that reset an animator, fire its triggers and pick random blend values.
 */
#include "game/utility/animation_tools.hpp"

#include "engine/core/random.hpp"

namespace Client {

void AnimationTools::ResetAnimator(Animator& animator) {
    animator.Rebind();
    // A step of no time applies the default pose at once instead of at the next update.
    animator.Update(0.0f);
}

void AnimationTools::SetAnimation(Animator& animator, AnimatorParameter animation, int randomAnimation,
                                  std::optional<AnimatorParameter> animationRandom) {
    if (animator.GetBool(animation)) {
        return;
    }
    // The variant is set before the trigger, so the transition it starts already sees the right
    // number.
    if (animationRandom) {
        animator.SetInteger(*animationRandom, randomAnimation);
    }
    animator.SetTrigger(animation);
}

void Utility::Animation::SetAnimationBlend(Animator& animator, AnimatorParameter animation, int amount) {
    const auto chosen = static_cast<float>(Random::Range(0, amount));
    // An amount of 3 gives 0, 0.5 or 1; an amount of 1 would divide by zero, so it gives 0.
    animator.SetFloat(animation, amount > 1 ? chosen / static_cast<float>(amount - 1) : 0.0f);
}

} // namespace Client
