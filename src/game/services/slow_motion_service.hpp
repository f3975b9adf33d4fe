#pragma once

#include "game/services/routine_runner.hpp"

namespace Client {

class SlowMotionService {
public:
    explicit SlowMotionService(IRoutineRunner& routineRunner) : _routineRunner(routineRunner) {}

    /// Ramps the time scale over `time` unscaled seconds. It ends up to a frame's step short of `endValue`.
    void StartSlowMotion(float startValue, float endValue, float time) const;

private:
    IRoutineRunner& _routineRunner;
};

} // namespace Client
