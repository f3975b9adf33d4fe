/*
 * Stores scaled time that `NextPhysicsStep` spends in fixed steps. Call it until it returns false,
 * or `Delta` keeps giving the step's length.
 */
#include "engine/core/time.hpp"

#include <algorithm>

namespace Engine {

void Time::Advance(float seconds) {
    _unscaledDelta = std::clamp(seconds, 0.0f, kLongestFrame);
    _delta = _unscaledDelta * _scale;
    _unscaledNow += _unscaledDelta;
    _now += _delta;
    _unsimulated += _delta;
    ++_frameCount;
}

bool Time::NextPhysicsStep() {
    _isInPhysicsStep = _unsimulated >= kPhysicsStep;
    if (_isInPhysicsStep) {
        _unsimulated -= kPhysicsStep;
    }
    return _isInPhysicsStep;
}

} // namespace Engine
