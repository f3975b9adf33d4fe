#pragma once

#include "engine/async/cancellation.hpp"

#include <coroutine>
#include <functional>
#include <memory>

namespace Engine {

/// The moments of a frame at which routines go on.
enum class FramePhase { Start, AfterFrameCallbacks, End };

/// Something to `co_await`. It answers true when it ran its course and false when it was cancelled.
class [[nodiscard]] Wait {
public:
    /// Scaled seconds: the wait stands still at time scale 0. A duration that is not finite throws.
    static Wait Seconds(float seconds, CancellationToken token = {});
    static Wait UnscaledSeconds(float seconds, CancellationToken token = {});
    static Wait Frames(int count, CancellationToken token = {});
    static Wait StartOfFrame();
    static Wait EndOfFrame();

    /// Asks once a frame; does not wait at all when the answer is already yes.
    static Wait Until(std::function<bool()> isOver, CancellationToken token = {});

    bool IsCancelled() const { return _token.IsCancelled(); }
    bool IsOverAt(FramePhase phase) const { return phase == _phase && (!_isOver || _isOver()); }

    bool await_ready() const { return IsCancelled() || (_mayBeOverAtOnce && _isOver()); }
    void await_suspend(std::coroutine_handle<> waiting);
    bool await_resume() const { return !IsCancelled(); }

private:
    Wait(FramePhase phase, std::function<bool()> isOver, CancellationToken token, bool mayBeOverAtOnce = false)
        : _phase(phase), _isOver(std::move(isOver)), _token(std::move(token)), _mayBeOverAtOnce(mayBeOverAtOnce) {}

    static Wait UntilClockReads(double (*clock)(), float seconds, CancellationToken token);

    FramePhase _phase;
    std::function<bool()> _isOver;
    CancellationToken _token;
    bool _mayBeOverAtOnce;
};

/// Lets a routine wait for something that other code decides.
class CompletionSource {
public:
    void Complete() { *_isComplete = true; }

    Wait Completion() const {
        return Wait::Until([isComplete = _isComplete] { return *isComplete; });
    }

private:
    std::shared_ptr<bool> _isComplete = std::make_shared<bool>(false);
};

} // namespace Engine
