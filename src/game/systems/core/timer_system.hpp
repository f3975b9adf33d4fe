#pragma once

#include "engine/core/time.hpp"
#include "engine/ecs/filter.hpp"
#include "game/components/timers.hpp"

namespace Client {

/// Counts the timers of one kind down. A timer at 0 runs out even while time stands still.
template <class Kind>
class TimerSystem final : public System {
public:
    void Run() override {
        for (const Entity entity : _doneFilter) {
            entity.Remove<TimerDoneEvent<Kind>>();
        }
        const float elapsed = Time::Delta();
        for (auto [entity, timer] : _timerFilter) {
            timer.Value -= elapsed;
            if (timer.Value <= 0.0f) {
                entity.template Add<TimerDoneEvent<Kind>>().template Remove<Timer<Kind>>();
            }
        }
    }

private:
    Filter<Timer<Kind>> _timerFilter{this};
    Filter<TimerDoneEvent<Kind>> _doneFilter{this};
};

} // namespace Client
