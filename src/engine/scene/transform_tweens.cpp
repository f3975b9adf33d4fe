/*
 * Animates transforms by handing getters and setters to `Tweens`. The plain tweens head for a
 * target value, while punches swing around the value read at their start and return to it.
 * Position tweens work in world space; punches and scale tweens work on local values.
 */
#include "engine/scene/transform_tweens.hpp"

#include <algorithm>

namespace Engine {
namespace {

/// How much of the kick is on at a share of the punch.
float Kick(const Punch& punch, float progress) {
    // At least two swings, so that one peak lies between the resting ends. Vibrato 10 over 0.5
    // seconds gives five.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(punch.Vibrato) * punch.Seconds));
    const auto peak = [&](int swing) {
        if (swing <= 0 || swing >= swings) {
            return 0.0f;
        }
        // Odd peaks go along the kick, even ones against it, fading steadily. With five swings and
        // elasticity 1 they are 1, -0.8, 0.6 and -0.4.
        const float strength = 1.0f - static_cast<float>(swing - 1) / static_cast<float>(swings);
        return swing % 2 == 1 ? strength : -strength * punch.Elasticity;
    };
    const float place = progress * static_cast<float>(swings);
    const int swing = static_cast<int>(place);
    return glm::mix(peak(swing), peak(swing + 1), place - static_cast<float>(swing));
}

Tween StartPunch(Transform& transform, const Punch& punch, const Vec3& (Transform::*get)() const,
                 void (Transform::*set)(const Vec3&)) {
    return Tweens::Start(transform, punch.Seconds, [&transform, punch, get, set]() -> Tween::Apply {
        // The resting value is read when the outer function runs. Each step starts from it, so
        // offsets do not add up and progress 1 restores it.
        return [&transform, punch, set, rest = (transform.*get)()](float progress) {
            (transform.*set)(rest + punch.Amount * Kick(punch, progress));
        };
    });
}

} // namespace

Tween TweenPosition(Transform& transform, const Vec3& worldPosition, float seconds) {
    const auto get = [&transform] { return transform.Position(); };
    const auto set = [&transform](const Vec3& position) { transform.SetPosition(position); };
    return Tweens::To(transform, get, set, worldPosition, seconds);
}

Tween TweenScale(Transform& transform, const Vec3& localScale, float seconds) {
    const auto get = [&transform] { return transform.LocalScale(); };
    const auto set = [&transform](const Vec3& scale) { transform.SetLocalScale(scale); };
    return Tweens::To(transform, get, set, localScale, seconds);
}

Tween PunchPosition(Transform& transform, const Punch& punch) {
    return StartPunch(transform, punch, &Transform::LocalPosition, &Transform::SetLocalPosition);
}

Tween PunchScale(Transform& transform, const Punch& punch) {
    return StartPunch(transform, punch, &Transform::LocalScale, &Transform::SetLocalScale);
}

} // namespace Engine
