#pragma once

#include "engine/animation/animator_parameter.hpp"
#include "engine/animation/track.hpp"
#include "engine/core/asset.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/ordered_map.hpp"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// The properties that every object has. They are relative to its rest pose: offsets in its parent's space, degrees
/// about its own axes, and factors.
NAMED_ENUM(PlacementProperty, X, Y, Z, Pitch, Yaw, Roll, Scale, ScaleX, ScaleY, ScaleZ);

struct AnimationClip {
    float Length = 0.0f; ///< Seconds.
    bool Loop = false;

    /// By the name of an object, "." being the animator's own, and then by property.
    OrderedMap<std::string, OrderedMap<std::string, Track>> Tracks;

    void OnLoaded();

    FIELDS(Length, Loop, Tracks)
};

struct ParameterDeclaration {
    bool IsTrigger = false;
    float Default = 0.0f;
    AnimatorParameter Parameter;
};

/// `Trigger`, `Bool`, `Int` or `Float`, or one of them with its default: `[Bool, true]`.
void Parse(Words words, ParameterDeclaration& value);

struct TransitionCondition {
    enum class Test { Equal, NotEqual, Above, Below };

    std::string Name;
    Test Comparison = Test::NotEqual;
    float Threshold = 0.0f;
    size_t Parameter = 0;

    bool Holds(float value) const;
};

/// `Name`, `not Name`, or a comparison such as `Name > 0.5` with one of `==`, `!=`, `>` and `<`.
void Parse(Words words, TransitionCondition& value);

struct AnimatorTransition {
    std::string To;
    std::vector<TransitionCondition> When;
    float ExitTime = 0.0f; ///< How many times the state must have played through first.
    float Fade = 0.0f;     ///< Seconds.

    size_t Target = 0;
    bool UsesTrigger = false;

    FIELDS(To, When, ExitTime, Fade)
};

struct AnimatorState {
    /// Either one clip, or several spread evenly over the values 0 to 1 of the parameter `BlendBy`.
    Asset<AnimationClip> Clip;
    std::vector<Asset<AnimationClip>> Clips;
    std::string BlendBy;

    float Speed = 1.0f;
    std::string SpeedBy; ///< A parameter that multiplies the speed.

    /// Transitions from any state do not lead out of this one.
    bool IsFinal = false;
    std::vector<AnimatorTransition> Transitions;

    std::optional<size_t> BlendParameter;
    std::optional<size_t> SpeedParameter;
    std::vector<std::vector<const Track*>> TracksOfClips; ///< By channel; null where a clip leaves one at rest.

    FIELDS(Clip, Clips, BlendBy, Speed, SpeedBy, IsFinal, Transitions)
};

/// One animated number.
struct AnimationChannel {
    std::string ObjectName;
    std::string Property;

    bool operator==(const AnimationChannel&) const = default;
};

/// States and the transitions between them. Loading resolves all names to places in these tables.
struct AnimatorController {
    OrderedMap<std::string, ParameterDeclaration> Parameters;
    OrderedMap<std::string, AnimatorState> States; ///< It starts in the first.
    std::vector<AnimatorTransition> AnyState;      ///< Tried before a state's own.

    std::vector<AnimationChannel> Channels; ///< All that any clip drives.

    std::optional<size_t> FindParameter(AnimatorParameter parameter) const;
    const ParameterDeclaration& ParameterAt(size_t index) const { return EntryAt(Parameters, index).second; }
    const AnimatorState& StateAt(size_t index) const { return EntryAt(States, index).second; }
    const std::string& StateName(size_t index) const { return EntryAt(States, index).first; }

    void OnLoaded();

private:
    template <class Value>
    static const std::pair<std::string, Value>& EntryAt(const OrderedMap<std::string, Value>& table, size_t index) {
        return table.begin()[static_cast<std::ptrdiff_t>(index)];
    }

    void Resolve(AnimatorState& state);
    void Resolve(AnimatorTransition& transition) const;
    std::vector<const Track*> TracksByChannel(const AnimationClip& clip);

    FIELDS(Parameters, States, AnyState)
};

} // namespace Engine
