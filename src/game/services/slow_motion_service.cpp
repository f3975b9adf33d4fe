/*
 * Changes the global time scale frame by frame in a routine.
 */
#include "game/services/slow_motion_service.hpp"

#include "engine/core/time.hpp"

#include <cmath>

namespace Client {
namespace {

Task<> Ramp(float startValue, float endValue, float time) {
    Time::SetScale(startValue);
    float share = 0.0f;
    // With a time of 0.5 and frames of 0.2 seconds the shares are 0, 0.4 and 0.8; 1.2 ends the
    // loop.
    while (share <= 1.0f) {
        co_await Wait::Frames(1);
        Time::SetScale(std::lerp(startValue, endValue, share));
        share += Time::UnscaledDelta() / time;
    }
}

} // namespace

void SlowMotionService::StartSlowMotion(float startValue, float endValue, float time) const {
    _routineRunner.StartRoutine(Ramp(startValue, endValue, time));
}

} // namespace Client
