#pragma once

#include "engine/animation/animator_controller.hpp"

#include <span>

namespace Engine {

/// Where one animator stands in its controller, which must outlive it.
class StateMachine {
public:
    explicit StateMachine(const AnimatorController& controller);

    void Set(AnimatorParameter parameter, float value);
    float Get(AnimatorParameter parameter) const;
    void ResetParameters();
    void ResetTriggers();

    void Restart();

    /// Takes at most one transition; true if it did. A fade can be interrupted.
    bool Advance(float seconds);

    const std::string& StateName() const { return _controller.StateName(_state); }

    /// How much the state counts against the pose that it fades in from, from 0 to 1.
    float Weight() const;
    bool IsFading() const { return _seconds < _fade; }

    /// The state's value for each channel; `rest` stands in where it has no track.
    void Sample(std::span<const float> rest, std::span<float> values) const;

private:
    /// The two clips that the state plays, and how much of the second.
    struct Mix {
        size_t First = 0;
        size_t Second = 0;
        float Share = 0.0f;
    };

    const AnimatorState& State() const { return _controller.StateAt(_state); }
    Mix CurrentMix() const;
    void Play(float seconds);
    const AnimatorTransition* DueTransition() const;
    bool IsDue(const AnimatorTransition& transition) const;
    void Take(const AnimatorTransition& transition);

    const AnimatorController& _controller;
    std::vector<float> _parameters;
    size_t _state = 0;
    double _plays = 0.0;   ///< How many times the state has played through.
    float _seconds = 0.0f; ///< Since it was entered.
    float _fade = 0.0f;
};

} // namespace Engine
