/*
 * Steps the live animators by the frame time, scaled or unscaled as each asks, and poses the
 * scaled ones separately, by their distance from the eye.
 */
#include "engine/animation/animators.hpp"

#include "engine/animation/animator.hpp"
#include "engine/animation/animator_controller.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/component_types.hpp"

namespace Engine {

void Animators::PoseWithin(const Vec3& eye, float range) {
    // The distance is to the owner's position, so a large object whose origin lies out of range is
    // passed over.
    Get()._live.ForEach([&](Animator& animator) {
        if (!animator.IsUnscaled && glm::distance(animator.Owner().Position(), eye) <= range) {
            animator.ApplyPose();
        }
    });
}

void Animators::Advance() {
    const float scaled = Time::Delta();
    const float unscaled = Time::UnscaledDelta();
    _live.ForEach([=](Animator& animator) {
        if (animator.IsUnscaled) {
            animator.Update(unscaled);
        } else {
            animator.Advance(scaled);
        }
    });
}

void RegisterAnimationComponents() {
    ComponentTypes::Register<Animator>();
}

} // namespace Engine
