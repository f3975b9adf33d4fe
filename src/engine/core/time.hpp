#pragma once

#include "engine/core/facility.hpp"

#include <cstdint>

namespace Engine {

/// The game's clock, in seconds. Scaled time stops at scale 0; unscaled time never does.
class Time : public Facility<Time> {
public:
    static constexpr float kPhysicsStep = 0.02f;

    /// The most that one frame adds, so that a stall does not turn into a leap.
    static constexpr float kLongestFrame = 0.1f;

    /// The scaled length of this frame; inside a physics step, the length of the step.
    static float Delta() { return Get()._isInPhysicsStep ? kPhysicsStep : Get()._delta; }
    static float UnscaledDelta() { return Get()._unscaledDelta; }
    static double Now() { return Get()._now; }
    static double UnscaledNow() { return Get()._unscaledNow; }
    static int64_t FrameCount() { return Get()._frameCount; }

    static float Scale() { return Get()._scale; }

    /// Takes effect when the clock next advances.
    static void SetScale(float scale) { Get()._scale = scale > 0.0f ? scale : 0.0f; }

    /// How far this frame lies between the last physics step and the next, from 0 to 1.
    static float PhysicsBlend() { return static_cast<float>(Get()._unsimulated) / kPhysicsStep; }

    void Advance(float seconds);

    /// Enters the next physics step that is due. False once there is none, which also ends the last one.
    bool NextPhysicsStep();

private:
    float _scale = 1.0f;
    float _delta = 0.0f;
    float _unscaledDelta = 0.0f;
    double _now = 0.0;
    double _unscaledNow = 0.0;
    double _unsimulated = 0.0;
    int64_t _frameCount = 0;
    bool _isInPhysicsStep = false;
};

} // namespace Engine
