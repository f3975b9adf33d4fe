/*
 * Each update tracks the newest virtual camera and adds a shrinking share of the gap to the
 * picture shown before. A switch measures that gap afresh from `_shown`, even in the middle of a
 * blend. The shake is added only on the way to the real camera, so it never enters `_shown` or a
 * later gap.
 */
#include "engine/render/camera_rig.hpp"

#include "engine/core/time.hpp"
#include "engine/scene/scene_object.hpp"

#include <cmath>

namespace Engine {
namespace {

/// The angles go the short way round.
Shot Difference(const Shot& shot, const Shot& from) {
    // From 350 to 10 degrees gives 20, not -340.
    const Vec3 turn = glm::mod(shot.Angles - from.Angles + 180.0f, 360.0f) - 180.0f;
    return {shot.Focus - from.Focus, turn, shot.Distance - from.Distance, shot.FieldOfView - from.FieldOfView};
}

Shot Shifted(const Shot& shot, const Shot& gap, float share) {
    return {shot.Focus + gap.Focus * share, shot.Angles + gap.Angles * share, shot.Distance + gap.Distance * share,
            shot.FieldOfView + gap.FieldOfView * share};
}

} // namespace

void CameraRig::Update() {
    Camera* camera = Camera::Main();
    VirtualCamera* live = Live<VirtualCamera>::Newest();
    if (!camera || !live) {
        return;
    }
    const bool isCut = _driven != camera;
    const bool isSwitch = isCut || _live != live;
    if (isSwitch) {
        live->TakeOver(isCut ? nullptr : &_shown);
        _driven = camera;
        _live = live;
        _blendLeft = isCut ? 0.0f : live->BlendTime;
    }
    _blendLeft -= Time::UnscaledDelta();
    // Falls from 1 to 0, with 0.5 at half time. A blend time of 0 never reaches the division in
    // `smoothstep`.
    const float gapShare = _blendLeft > 0.0f ? glm::smoothstep(0.0f, live->BlendTime, _blendLeft) : 0.0f;

    // The gap holds the last camera's lag, so this one's grows only as that goes.
    const Shot wanted = live->Track(Time::Delta(), 1.0f - gapShare);
    if (isSwitch) {
        _shown.Focus += live->Follow ? _travel : Vec3{}; // It is a frame old, and would hitch.
        _gap = Difference(_shown, wanted);
    }
    _shown = Shifted(wanted, _gap, gapShare);
    // After a switch `_lastFocus` still belongs to the other camera, and the difference would be a
    // false jump.
    _travel = isSwitch ? Vec3{} : wanted.Focus - _lastFocus;
    _lastFocus = wanted.Focus;

    camera->Owner().SetPosition(_shown.Position() + AdvanceShake());
    camera->Owner().SetRotation(_shown.Rotation());
    camera->FieldOfView = _shown.FieldOfView;
}

Vec3 CameraRig::AdvanceShake() {
    // Also keeps a duration of 0 out of the division below.
    if (_shake.Age >= _shake.Duration) {
        return {};
    }
    _shake.Age += Time::UnscaledDelta();
    // Squared below, so at half the duration a quarter of the reach is left.
    const float left = Clamp01(1.0f - _shake.Age / _shake.Duration);
    return _shake.Reach * left * left * std::sin(glm::two_pi<float>() * _shake.Frequency * _shake.Age);
}

} // namespace Engine
