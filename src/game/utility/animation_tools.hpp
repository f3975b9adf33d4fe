#pragma once

#include "engine/animation/animator.hpp"
#include "game/utility/namespaces.hpp"

#include <optional>

namespace Client::AnimationTools {

/// Back to its default state and pose.
void ResetAnimator(Animator& animator);

/// Fires the trigger unless it is already set, after choosing a variant when a parameter for that is given.
void SetAnimation(Animator& animator, AnimatorParameter animation, int randomAnimation,
                  std::optional<AnimatorParameter> animationRandom);

inline void SetAnimationSpeed(Animator& animator, AnimatorParameter multiplierName, float speed) {
    animator.SetFloat(multiplierName, speed);
}

inline void SetAnimationBool(Animator& animator, AnimatorParameter stateName, bool state) {
    animator.SetBool(stateName, state);
}

inline void SetAnimationNumber(Animator& animator, AnimatorParameter stateName, int num) {
    animator.SetInteger(stateName, num);
}

inline void ResetAnimationTrigger(Animator& animator, AnimatorParameter animation) {
    animator.ResetTrigger(animation);
}

} // namespace Client::AnimationTools

namespace Client::Utility::Animation {

using namespace AnimationTools;

/// Sets a float parameter to one of `amount` evenly spaced values from 0 to 1, at random.
void SetAnimationBlend(Animator& animator, AnimatorParameter animation, int amount);

} // namespace Client::Utility::Animation
