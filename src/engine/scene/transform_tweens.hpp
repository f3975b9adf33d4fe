#pragma once

#include "engine/async/tween.hpp"
#include "engine/scene/transform.hpp"

/// The target of each is the transform, which is what `Tweens::Rewind` and `Tweens::Kill` take.
namespace Engine {

/// A kick that swings back and forth and dies away.
struct Punch {
    Vec3 Amount;
    float Seconds = 0.0f;
    int Vibrato = 10;        ///< Swings per second; there are at least two.
    float Elasticity = 1.0f; ///< How far the back swings go: 0 stops at the start, 1 mirrors the kick.
};

Tween TweenPosition(Transform& transform, const Vec3& worldPosition, float seconds);
Tween TweenScale(Transform& transform, const Vec3& localScale, float seconds);
Tween PunchPosition(Transform& transform, const Punch& punch);
Tween PunchScale(Transform& transform, const Punch& punch);

} // namespace Engine
