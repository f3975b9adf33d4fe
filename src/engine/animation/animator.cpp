/*
 * Plays an animator controller on an object by joining a state machine, which decides what to
 * show, to a puppet, which reads and writes the object's values. Both live in a `Playback` that
 * `Playing` makes on demand, and the other methods reach it through there. A frame first advances
 * the machine and then applies the pose, and the two are separate so that time can pass without
 * posing.
 */
#include "engine/animation/animator.hpp"

#include "engine/animation/animators.hpp"
#include "engine/animation/puppet.hpp"
#include "engine/animation/state_machine.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {

// The order of the members matters: the machine is built on the controller that `Source` holds,
// and both vectors take one value per channel from it.
struct Animator::Playback {
    explicit Playback(Asset<AnimatorController> source)
        : Source(std::move(source)), Machine(*Source), FadingFrom(Source->Channels.size()), Values(FadingFrom) {}

    Asset<AnimatorController> Source;
    StateMachine Machine;
    std::optional<Puppet> Figure; ///< Made when first enabled.

    /// A fade starts from the pose last shown, so an interrupted one does not jump.
    std::vector<float> FadingFrom;
    std::vector<float> Values;
};

Animator::Animator() = default;
Animator::~Animator() = default;

Animator::Playback* Animator::Playing() const {
    if (!Controller) {
        return nullptr;
    }
    // Assigning another controller replaces the whole playback, so parameters set for the old one
    // are lost.
    if (!_playback || _playback->Source != Controller) {
        _playback = std::make_unique<Playback>(Controller);
    }
    // Parameters may be set before the object is live; the machine takes them, and the figure
    // follows at the first call after that.
    if (!_playback->Figure && IsLive()) {
        _playback->Figure.emplace(Controller->Channels, Owner());
    }
    return _playback.get();
}

void Animator::SetFloat(AnimatorParameter parameter, float value) {
    if (Playback* playback = Playing()) {
        playback->Machine.Set(parameter, value);
    }
}

float Animator::GetFloat(AnimatorParameter parameter) const {
    const Playback* playback = Playing();
    return playback ? playback->Machine.Get(parameter) : 0.0f;
}

bool Animator::IsInTransition() const {
    const Playback* playback = Playing();
    return playback && playback->Machine.IsFading();
}

bool Animator::IsInState(std::string_view name) const {
    const Playback* playback = Playing();
    return playback && playback->Machine.StateName() == name;
}

void Animator::Rebind() {
    if (Playback* playback = Playing()) {
        playback->Machine.Restart();
        playback->Machine.ResetParameters();
    }
}

void Animator::Update(float seconds) {
    Advance(seconds);
    ApplyPose();
}

void Animator::OnEnable() {
    Animators::Get()._live.Add(*this);
    if (Playback* playback = Playing()) {
        playback->Machine.Restart();
        if (IsUnscaled) { // A widget that is enabled late in a frame would flash up in its old pose.
            ApplyPose();
        }
    }
}

void Animator::OnDisable() {
    Animators::Get()._live.Remove(*this);
    // Uses the field itself, as `Playing` could build a new playback just to switch it off.
    if (_playback) {
        _playback->Machine.ResetTriggers();
    }
}

void Animator::Advance(float seconds) {
    Playback* playback = Playing();
    if (playback && playback->Machine.Advance(seconds) && playback->Figure) {
        // When the machine reports a new transition, the pose on show is saved before `ApplyPose`
        // replaces it.
        std::ranges::copy(playback->Figure->Shown(), playback->FadingFrom.begin());
    }
}

void Animator::ApplyPose() {
    Playback* playback = Playing();
    if (!playback || !playback->Figure) {
        return;
    }
    std::vector<float>& values = playback->Values;
    playback->Machine.Sample(playback->Figure->Rest(), values);
    if (const float weight = playback->Machine.Weight(); weight < 1.0f) {
        for (size_t channel = 0; channel < values.size(); ++channel) {
            // From a saved 2 to a sampled 4, a weight of 0.25 gives 2.5. At full weight the saved
            // pose no longer matters and the loop is skipped.
            values[channel] = std::lerp(playback->FadingFrom[channel], values[channel], weight);
        }
    }
    playback->Figure->Show(values);
}

} // namespace Engine
