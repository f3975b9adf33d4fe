/*
 * Keeps an animator's current state, its parameter values and the time since it entered that
 * state. Each Advance first looks for a due transition and takes it, then plays the state that is
 * now current. Sample turns the play count into channel values, mixing two clips where a parameter
 * blends them, and Weight tells how far the fade into the state has come. The controller is only
 * read, and its resolved indices serve directly as places in the parameter list.
 */
#include "engine/animation/state_machine.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {

StateMachine::StateMachine(const AnimatorController& controller) : _controller(controller) {
    ResetParameters();
}

void StateMachine::Set(AnimatorParameter parameter, float value) {
    // A parameter that the controller does not declare is ignored here and reads as 0 in Get.
    if (const std::optional<size_t> place = _controller.FindParameter(parameter)) {
        _parameters[*place] = value;
    }
}

float StateMachine::Get(AnimatorParameter parameter) const {
    const std::optional<size_t> place = _controller.FindParameter(parameter);
    return place ? _parameters[*place] : 0.0f;
}

void StateMachine::ResetParameters() {
    _parameters.clear();
    for (const auto& [name, declaration] : _controller.Parameters) {
        // Values follow the order of the declarations, so one index fits both tables.
        _parameters.push_back(declaration.Default);
    }
}

void StateMachine::ResetTriggers() {
    for (size_t index = 0; index < _parameters.size(); ++index) {
        if (_controller.ParameterAt(index).IsTrigger) {
            _parameters[index] = 0.0f;
        }
    }
}

void StateMachine::Restart() {
    // A default transition leads to state 0 without a fade and has no conditions, so the
    // parameters keep their values.
    Take(AnimatorTransition{});
}

bool StateMachine::Advance(float seconds) {
    const AnimatorTransition* due = DueTransition();
    if (due) {
        Take(*due);
    }
    // Playing comes after the transition, so a state just entered already receives this frame's
    // time.
    Play(seconds);
    return due != nullptr;
}

void StateMachine::Play(float seconds) {
    const AnimatorState& state = State();
    const Mix mix = CurrentMix();
    // The length is blended like the pose: clips of 1 and 2 seconds at a share of 0.5 give 1.5
    // seconds, so 0.3 seconds at speed 1 add 0.2 plays.
    const float length = std::lerp(state.Clips[mix.First]->Length, state.Clips[mix.Second]->Length, mix.Share);
    const float speed = state.Speed * (state.SpeedParameter ? _parameters[*state.SpeedParameter] : 1.0f);
    _plays += length > 0.0f ? seconds * speed / length : 1.0f; // A mere pose has played as soon as it is entered.
    _seconds += seconds;
}

const AnimatorTransition* StateMachine::DueTransition() const {
    if (!State().IsFinal) {
        for (const AnimatorTransition& transition : _controller.AnyState) {
            // Conditions that stay true would restart their state every frame.
            if ((transition.Target != _state || transition.UsesTrigger) && IsDue(transition)) {
                return &transition;
            }
        }
    }
    for (const AnimatorTransition& transition : State().Transitions) {
        if (IsDue(transition)) {
            return &transition;
        }
    }
    return nullptr;
}

bool StateMachine::IsDue(const AnimatorTransition& transition) const {
    const auto holds = [this](const TransitionCondition& test) { return test.Holds(_parameters[test.Parameter]); };
    // An exit time of 0 asks for no wait, and an empty condition list holds, so a transition with
    // neither is due at once.
    return (transition.ExitTime == 0.0f || _plays >= transition.ExitTime) &&
           std::ranges::all_of(transition.When, holds);
}

void StateMachine::Take(const AnimatorTransition& transition) {
    for (const TransitionCondition& condition : transition.When) {
        // Only the transition that is taken uses up its triggers; a trigger tested in vain stays
        // set for later frames.
        if (_controller.ParameterAt(condition.Parameter).IsTrigger) {
            _parameters[condition.Parameter] = 0.0f;
        }
    }
    _state = transition.Target;
    _fade = transition.Fade;
    _plays = 0.0;
    _seconds = 0.0f;
}

float StateMachine::Weight() const {
    // While fading, the fade is longer than the time passed, so smoothstep never gets two equal
    // edges. Halfway through, the weight is 0.5.
    return IsFading() ? glm::smoothstep(0.0f, _fade, _seconds) : 1.0f;
}

StateMachine::Mix StateMachine::CurrentMix() const {
    const AnimatorState& state = State();
    if (!state.BlendParameter) {
        return {};
    }
    // With three clips, a parameter of 0.75 gives place 1.5: clips 1 and 2, half each. At 1 the
    // place is 2 and floor and ceil agree, so the index stays in range.
    const float place = Clamp01(_parameters[*state.BlendParameter]) * static_cast<float>(state.Clips.size() - 1);
    const float first = std::floor(place);
    return {static_cast<size_t>(first), static_cast<size_t>(std::ceil(place)), place - first};
}

void StateMachine::Sample(std::span<const float> rest, std::span<float> values) const {
    const AnimatorState& state = State();
    const auto shareOf = [&](size_t clip) {
        // After 2.25 plays a looping clip stands at 0.25, while one that does not loop holds its
        // end at 1.
        return Clamp01(static_cast<float>(state.Clips[clip]->Loop ? _plays - std::floor(_plays) : _plays));
    };
    const auto valueOf = [&](size_t clip, float share, size_t channel) {
        const Track* track = state.TracksOfClips[clip][channel];
        return track ? track->At(share) : rest[channel];
    };

    const Mix mix = CurrentMix();
    const float firstShare = shareOf(mix.First);
    const float secondShare = shareOf(mix.Second);
    for (size_t channel = 0; channel < values.size(); ++channel) {
        values[channel] = valueOf(mix.First, firstShare, channel);
        if (mix.Share > 0.0f) {
            values[channel] = std::lerp(values[channel], valueOf(mix.Second, secondShare, channel), mix.Share);
        }
    }
}

} // namespace Engine
