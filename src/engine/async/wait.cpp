/*
 * Makes the conditions that a routine can `co_await`, from clocks, frame counts, frame phases or a
 * caller's test. Each factory fixes its deadline when it is called, not when it is awaited.
 * `await_suspend` then hands the wait to the scheduler.
 */
#include "engine/async/wait.hpp"

#include "engine/async/scheduler.hpp"
#include "engine/core/time.hpp"

#include <cmath>
#include <stdexcept>

namespace Engine {

Wait Wait::UntilClockReads(double (*clock)(), float seconds, CancellationToken token) {
    // No clock reading would ever reach a deadline of NaN or positive infinity, so only cancelling
    // could end the wait.
    if (!std::isfinite(seconds)) {
        throw std::invalid_argument("A wait needs a finite duration.");
    }
    constexpr double kRoundingSlack = 1e-6; // Sixty frames of 1/60 must make a second.
    const double deadline = clock() + seconds - kRoundingSlack;
    return {FramePhase::AfterFrameCallbacks, [clock, deadline] { return clock() >= deadline; }, std::move(token)};
}

Wait Wait::Seconds(float seconds, CancellationToken token) {
    return UntilClockReads(&Time::Now, seconds, std::move(token));
}

Wait Wait::UnscaledSeconds(float seconds, CancellationToken token) {
    return UntilClockReads(&Time::UnscaledNow, seconds, std::move(token));
}

Wait Wait::Frames(int count, CancellationToken token) {
    // Called in frame 10 with a count of 3, it ends once the counter reads 13.
    const int64_t frame = Time::FrameCount() + count;
    return {FramePhase::AfterFrameCallbacks, [frame] { return Time::FrameCount() >= frame; }, std::move(token)};
}

Wait Wait::StartOfFrame() {
    // With no condition, reaching the phase is enough.
    return {FramePhase::Start, {}, {}};
}

Wait Wait::EndOfFrame() {
    return {FramePhase::End, {}, {}};
}

Wait Wait::Until(std::function<bool()> isOver, CancellationToken token) {
    return {FramePhase::AfterFrameCallbacks, std::move(isOver), std::move(token), true};
}

void Wait::await_suspend(std::coroutine_handle<> waiting) {
    Scheduler::Get().Park(waiting, *this);
}

} // namespace Engine
