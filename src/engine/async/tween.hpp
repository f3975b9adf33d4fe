#pragma once

#include "engine/async/cancellation.hpp"
#include "engine/async/ease.hpp"
#include "engine/async/task.hpp"
#include "engine/core/facility.hpp"
#include "engine/core/object.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

/// A handle to a value that changes over time: out-quad and on scaled time unless told otherwise. The tween first
/// writes at the next tween update, and ends with its target. A default handle is a tween that is over.
class Tween {
public:
    using Apply = std::function<void(float progress)>;

    Tween() = default;

    const Tween& WithEase(Ease ease) const;
    const Tween& OnUnscaledTime() const;
    const Tween& After(float delaySeconds) const;

    /// Begins when the other would end, which makes a sequence.
    const Tween& After(const Tween& previous) const;

    /// Plays this many times, every second time backwards.
    const Tween& BackAndForth(int plays) const;
    const Tween& OnComplete(std::function<void()> callback) const;

    bool IsRunning() const;

    /// Stops where it is, without completing.
    void Kill() const;

private:
    friend class Tweens;
    struct State;

    explicit Tween(std::shared_ptr<State> state) : _state(std::move(state)) {}
    State& Settings() const;

    std::shared_ptr<State> _state;
};

class Tweens : public Facility<Tweens> {
public:
    /// `begin` is called when the delay is over, so it sees the value as it is by then, and returns what to do with
    /// the eased progress.
    static Tween Start(const Object& target, float seconds, std::function<Tween::Apply()> begin);

    /// Takes a value from whatever `get` answers at the beginning to `goal`.
    template <class T, class Getter, class Setter>
    static Tween To(const Object& target, Getter get, Setter set, T goal, float seconds) {
        return Start(target, seconds, [=]() -> Tween::Apply {
            return [set, goal, from = T(get())](float progress) {
                set(progress == 1.0f ? goal : T(from + (goal - from) * progress));
            };
        });
    }

    template <class T, class Setter>
    static Tween Between(const Object& target, T from, T goal, float seconds, Setter set) {
        const auto get = [from] { return from; };
        return To(target, get, set, goal, seconds);
    }

    /// Plays a tween once more, between the values it had before, whether or not it is over. Allocates nothing.
    static void Replay(const Object& target, const Tween& tween);

    static void Kill(const Object& target);

    /// Puts back the values that the target's tweens began with, and ends them.
    static void Rewind(const Object& target);

    int RunningCount() const;
    void Update();

private:
    std::vector<std::shared_ptr<Tween::State>> _tweens;
};

/// Waits until the tween is over. Cancelling kills it and answers false.
Task<bool> Finish(Tween tween, CancellationToken token = {});

} // namespace Engine
