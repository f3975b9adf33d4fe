/*
 * Moves values over time by calling a write function with an eased share each frame. Starting a
 * tween puts its state in a shared list, and the handle refers to the same state, so settings
 * chained after the start still apply. Update advances those whose target is set and then drops
 * the rest. Clearing the target is how finishing, killing and failing all end a tween, while the
 * state lives on for as long as a handle holds it, which is what lets Replay bring it back.
 */
#include "engine/async/tween.hpp"

#include "engine/async/wait.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {

struct Tween::State {
    UntypedRef Target; ///< Cleared when the tween is over.
    float Seconds = 0.0f;
    std::function<Apply()> Begin;
    Apply Write;
    std::function<void()> Completed;
    Ease Easing = Ease::OutQuad;
    float Delay = 0.0f;
    float Elapsed = 0.0f;
    int Plays = 1;
    bool IsUnscaled = false;

    float Duration() const { return Seconds * static_cast<float>(Plays); }

    void Advance() {
        const float delta = IsUnscaled ? Time::UnscaledDelta() : Time::Delta();
        // The first write still goes through on a zero delta, so a tween without delay shows its
        // beginning even while time is stopped.
        if (delta == 0.0f && Write) { // Time stands still, and so does the value.
            return;
        }
        Elapsed += delta;
        const float played = Elapsed - Delay;
        if (played < 0.0f) {
            return;
        }
        if (!Write) {
            // Begin waits until the delay has passed, so anything it reads from the target is as
            // of that moment.
            Write = Begin();
        }
        const bool isOver = played >= Duration();
        // A tween of zero seconds is over at once, so the division by Seconds is not reached with
        // zero.
        const float plays = isOver ? static_cast<float>(Plays) : played / Seconds;
        // Odd plays run forth and even ones back: 0.25 plays give a share of 0.25, and 1.25 give
        // 0.75. Ending after 1 play leaves the goal, after 2 the beginning.
        Write(Eased(Easing, 1.0f - std::abs(1.0f - std::fmod(plays, 2.0f))));
        // The target is cleared before the callback, so the callback sees the tween as over and
        // may replay it. If the write itself killed the tween, the callback is not called.
        if (isOver && std::exchange(Target, {}) && Completed) {
            Completed();
        }
    }
};

Tween::State& Tween::Settings() const {
    if (!_state) {
        throw std::logic_error("Changed a tween that was never started.");
    }
    return *_state;
}

const Tween& Tween::WithEase(Ease ease) const {
    Settings().Easing = ease;
    return *this;
}

const Tween& Tween::OnUnscaledTime() const {
    Settings().IsUnscaled = true;
    return *this;
}

const Tween& Tween::After(float delaySeconds) const {
    Settings().Delay = delaySeconds;
    return *this;
}

const Tween& Tween::After(const Tween& previous) const {
    const State& first = previous.Settings();
    // This is the time the other tween has left now: delay 0.5 plus duration 1 less 0.25 elapsed
    // gives 1.25. Later changes to that tween do not carry over.
    return After(first.Delay + first.Duration() - first.Elapsed);
}

const Tween& Tween::BackAndForth(int plays) const {
    Settings().Plays = plays;
    return *this;
}

const Tween& Tween::OnComplete(std::function<void()> callback) const {
    Settings().Completed = std::move(callback);
    return *this;
}

bool Tween::IsRunning() const {
    return _state && _state->Target;
}

void Tween::Kill() const {
    if (_state) {
        _state->Target = {};
    }
}

Tween Tweens::Start(const Object& target, float seconds, std::function<Tween::Apply()> begin) {
    auto state = std::make_shared<Tween::State>(Tween::State{UntypedRef{&target}, seconds, std::move(begin)});
    Get()._tweens.push_back(state);
    return Tween{std::move(state)};
}

void Tweens::Replay(const Object& target, const Tween& tween) {
    Tween::State& state = tween.Settings();
    // Write is kept, so a tween that had begun repeats from its first beginning without calling
    // Begin again.
    state.Target = UntypedRef{&target};
    state.Elapsed = 0.0f;
    // A running tween, or one replayed from its own callback, is still listed; a second entry
    // would advance it twice a frame.
    if (auto& tweens = Get()._tweens; std::ranges::find(tweens, tween._state) == tweens.end()) {
        tweens.push_back(tween._state);
    }
}

void Tweens::Kill(const Object& target) {
    for (const auto& tween : Get()._tweens) {
        if (tween->Target.Target() == &target) {
            tween->Target = {};
        }
    }
}

void Tweens::Rewind(const Object& target) {
    // Newest first, so that the oldest beginning is what remains.
    const auto& tweens = Get()._tweens;
    for (size_t index = tweens.size(); index-- > 0;) {
        Tween::State& tween = *tweens[index];
        // Tweens still in their delay have written nothing, so there is nothing to undo.
        if (tween.Target.Target() == &target && tween.Write) {
            tween.Write(0.0f);
        }
    }
    Kill(target);
}

int Tweens::RunningCount() const {
    return static_cast<int>(std::ranges::count_if(_tweens, [](const auto& tween) { return bool{tween->Target}; }));
}

void Tweens::Update() {
    // The count is taken first, so tweens started by a callback wait for the next update.
    for (size_t index = 0, count = _tweens.size(); index < count; ++index) {
        Tween::State& tween = *_tweens[index];
        try {
            if (tween.Target) {
                tween.Advance();
            }
        } catch (const std::exception& error) {
            tween.Target = {};
            Log::Error(error.what());
        }
    }
    std::erase_if(_tweens, [](const auto& tween) { return !tween->Target; });
}

Task<bool> Finish(Tween tween, CancellationToken token) {
    // The condition refers to the parameter, which lives in the coroutine's frame and so outlasts
    // the wait.
    Wait end = Wait::Until([&tween] { return !tween.IsRunning(); }, std::move(token));
    const bool hasFinished = co_await end;
    // This matters when the token ended the wait early: the tween then stops where it is.
    tween.Kill();
    co_return hasFinished;
}

} // namespace Engine
