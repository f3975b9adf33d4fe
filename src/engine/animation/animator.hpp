#pragma once

#include "engine/animation/animator_parameter.hpp"
#include "engine/core/asset.hpp"
#include "engine/scene/component.hpp"

#include <memory>
#include <string_view>

namespace Engine {

struct AnimatorController;

/// Plays a controller's states on its object and those below it. Enabling it starts it from the first state.
/// Parameters can be set at any time and outlast being disabled, triggers excepted. One that the controller does not
/// declare is ignored, and reads as zero.
class Animator final : public Component {
public:
    Animator();
    ~Animator() override;

    Asset<AnimatorController> Controller;

    /// For widgets: runs while the game is paused, and poses every frame, drawn or not, since taps depend on it.
    bool IsUnscaled = false;

    /// A trigger stays set until a transition uses it up.
    void SetTrigger(AnimatorParameter parameter) { SetBool(parameter, true); }
    void ResetTrigger(AnimatorParameter parameter) { SetBool(parameter, false); }
    void SetBool(AnimatorParameter parameter, bool value) { SetFloat(parameter, value ? 1.0f : 0.0f); }
    void SetInteger(AnimatorParameter parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetFloat(AnimatorParameter parameter, float value);
    bool GetBool(AnimatorParameter parameter) const { return GetFloat(parameter) != 0.0f; }
    float GetFloat(AnimatorParameter parameter) const;

    /// Whether it is still fading into its state.
    bool IsInTransition() const;
    bool IsInState(std::string_view name) const;

    /// Back to the first state and the parameters' defaults.
    void Rebind();

    /// Advances and poses at once, on top of what the frame loop does.
    void Update(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Animators;
    struct Playback;

    /// Null without a controller.
    Playback* Playing() const;
    void Advance(float seconds);
    void ApplyPose();

    mutable std::unique_ptr<Playback> _playback; ///< Made on first use.

    FIELDS(Controller, IsUnscaled)
};

} // namespace Engine
