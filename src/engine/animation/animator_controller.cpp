/*
 * Checks animation data after loading and turns the names in it into positions, so that playing
 * needs no lookups by text. The `Parse` functions read parameters and conditions from their short
 * written forms. `AnimatorController::OnLoaded` then resolves each transition and state, and while
 * doing so gathers one list of channels shared by all clips. Bad data throws here, at loading,
 * rather than during play.
 */
#include "engine/animation/animator_controller.hpp"

#include "engine/animation/animated_properties.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Engine {
namespace {

// Searches in order and returns the position in the table, which stays valid only while nothing is
// inserted before it or removed. The kind serves only the error message.
template <class Value>
size_t PlaceOf(const std::string& name, const OrderedMap<std::string, Value>& table, std::string_view kind) {
    const auto found = std::ranges::find_if(table, [&name](const auto& entry) { return entry.first == name; });
    if (found == table.end()) {
        throw std::invalid_argument(fmt::format("there is no {} '{}'", kind, name));
    }
    return static_cast<size_t>(found - table.begin());
}

} // namespace

void AnimationClip::OnLoaded() {
    if (Length < 0.0f) {
        throw std::invalid_argument("the length cannot be negative");
    }
    for (auto& [object, tracks] : Tracks) {
        for (auto& [property, track] : tracks) {
            // Properties other than placement must be registered before a clip that uses them is
            // loaded, or the clip is refused.
            if (!NamesOf(PlacementProperty{}).ValueOf(property) && !AnimatedProperties::Contains(property)) {
                throw std::invalid_argument(fmt::format("'{}' of '{}' cannot be animated", property, object));
            }
            track.Prepare(Loop);
        }
    }
}

void Parse(Words words, ParameterDeclaration& value) {
    constexpr std::array<std::string_view, 4> kKinds{"Trigger", "Bool", "Int", "Float"};
    if (words.empty() || words.size() > 2 || std::ranges::find(kKinds, words[0]) == kKinds.end()) {
        throw std::invalid_argument("expected Trigger, Bool, Int or Float, or one with a default: [Bool, true]");
    }
    value.IsTrigger = words[0] == "Trigger";
    // Every default is kept as a float: [Bool, true] gives 1 and [Float, 2.5] gives 2.5, while
    // "false" or a missing word leaves the field's initial value.
    if (words.size() == 2 && words[1] != "false") {
        value.Default = words[1] == "true" ? 1.0f : ParseFloat(words[1]);
    }
}

void Parse(Words words, TransitionCondition& value) {
    using Test = TransitionCondition::Test;
    constexpr std::string_view kNot = "not ";
    constexpr std::array<std::pair<std::string_view, Test>, 4> kSigns{
        {{" == ", Test::Equal}, {" != ", Test::NotEqual}, {" > ", Test::Above}, {" < ", Test::Below}}};
    if (words.size() != 1) {
        throw std::invalid_argument("expected a condition such as 'IsShow', 'not IsShow' or 'Speed > 0.5'");
    }
    const std::string& text = words[0];
    // A bare name, with or without "not ", leaves the threshold at its default; the loop below
    // replaces this reading if it finds a sign.
    value = text.starts_with(kNot) ? TransitionCondition{text.substr(kNot.size()), Test::Equal}
                                   : TransitionCondition{text, Test::NotEqual};
    for (const auto& [sign, test] : kSigns) {
        // 'Speed > 0.5' becomes the name Speed, `Above` and 0.5. The signs include their spaces,
        // so 'Speed>0.5' counts as one long name, which `PlaceOf` later looks for among the
        // parameters.
        if (const size_t place = text.find(sign); place != std::string::npos) {
            value = {text.substr(0, place), test, ParseFloat(text.substr(place + sign.size()))};
        }
    }
}

bool TransitionCondition::Holds(float value) const {
    switch (Comparison) {
    // Exact comparison suits switches and small whole numbers, which floats hold without rounding.
    case Test::Equal: return value == Threshold;
    case Test::NotEqual: return value != Threshold;
    case Test::Above: return value > Threshold;
    case Test::Below: return value < Threshold;
    }
    return false;
}

std::optional<size_t> AnimatorController::FindParameter(AnimatorParameter parameter) const {
    size_t index = 0;
    for (const auto& [name, declaration] : Parameters) {
        if (declaration.Parameter == parameter) {
            return index;
        }
        ++index;
    }
    // A parameter that is not declared is an ordinary outcome here, unlike in `PlaceOf`, which
    // throws.
    return std::nullopt;
}

void AnimatorController::OnLoaded() {
    if (States.Count() == 0) {
        throw std::invalid_argument("there must be a state to start in");
    }
    for (auto& [name, declaration] : Parameters) {
        declaration.Parameter = name;
    }
    for (AnimatorTransition& transition : AnyState) {
        Resolve(transition);
    }
    for (auto& [name, state] : States) {
        Resolve(state);
    }
    for (auto& [name, state] : States) { // Later states have added channels.
        for (std::vector<const Track*>& tracks : state.TracksOfClips) {
            // If the first state found three channels and a later one raised the total to five,
            // the first gets two nulls at the end. Afterwards every list can be indexed by any
            // channel, and null means that the clip has no track for it.
            tracks.resize(Channels.size());
        }
    }
}

void AnimatorController::Resolve(AnimatorState& state) {
    if (state.Clips.empty()) {
        // A state without any clip gets an empty one, so `Clips` has at least one entry from here
        // on.
        state.Clips.push_back(state.Clip ? state.Clip : MakeAsset<AnimationClip>());
    } else if (state.Clip) {
        throw std::invalid_argument("a state has either a Clip or Clips");
    }
    // With a single clip there is nothing to blend, so `BlendBy` is not looked up.
    if (state.Clips.size() > 1) {
        state.BlendParameter = PlaceOf(state.BlendBy, Parameters, "parameter");
    }
    if (!state.SpeedBy.empty()) {
        state.SpeedParameter = PlaceOf(state.SpeedBy, Parameters, "parameter");
    }
    for (AnimatorTransition& transition : state.Transitions) {
        Resolve(transition);
    }
    for (const Asset<AnimationClip>& clip : state.Clips) {
        // Added in the order of `Clips`, so one index serves both lists.
        state.TracksOfClips.push_back(TracksByChannel(*clip));
    }
}

void AnimatorController::Resolve(AnimatorTransition& transition) const {
    transition.Target = PlaceOf(transition.To, States, "state");
    for (TransitionCondition& condition : transition.When) {
        condition.Parameter = PlaceOf(condition.Name, Parameters, "parameter");
        // One trigger among the conditions is enough to mark the transition.
        transition.UsesTrigger = transition.UsesTrigger || ParameterAt(condition.Parameter).IsTrigger;
    }
}

// The result points into the clip's own tracks, so the clip must outlive it; the state's `Clips`
// keep hold of it.
std::vector<const Track*> AnimatorController::TracksByChannel(const AnimationClip& clip) {
    std::vector<const Track*> byChannel;
    for (const auto& [object, tracks] : clip.Tracks) {
        for (const auto& [property, track] : tracks) {
            const AnimationChannel channel{object, property};
            const auto place = static_cast<size_t>(std::ranges::find(Channels, channel) - Channels.begin());
            if (place == Channels.size()) {
                Channels.push_back(channel);
            }
            // Resized on each pass, as the channel may have just been added. With channels A and B
            // known, a clip that drives B and C yields null, B's track and C's track.
            byChannel.resize(Channels.size());
            byChannel[place] = &track;
        }
    }
    return byChannel;
}

} // namespace Engine
