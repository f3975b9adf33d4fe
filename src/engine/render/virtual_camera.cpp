/*
 * Moves a camera after its targets and reports the result as an orbit `Shot`. `TakeOver` clears
 * `_isSettled`, so the next `Track` jumps to the targets; later calls ease `_frame`, `_followed`
 * and `_lookedAt` towards them and place the object from those eased values.
 */
#include "engine/render/virtual_camera.hpp"

#include "engine/render/camera_rig.hpp"
#include "engine/scene/scene_object.hpp"

#include <cmath>

namespace Engine {

Quat VirtualCamera::FrameOf(const Transform& target) const {
    switch (Frame) {
    case OffsetFrame::Heading: return LookRotation(WithHeight(target.Forward(), 0.0f));
    case OffsetFrame::Target: return target.Rotation();
    case OffsetFrame::World: break;
    }
    return kNoRotation;
}

void VirtualCamera::TakeOver(const Shot* shown) {
    _isSettled = false;
    if (shown && _hasFollowed && !Follow) { // Its own place is merely where it last left off, perhaps far behind.
        Owner().SetPosition(shown->Position());
        Owner().SetRotation(shown->Rotation());
        _focusDistance = shown->Distance;
    }
}

Shot VirtualCamera::Track(float seconds, float dampingShare) {
    const auto caughtUp = [&](float damping) {
        const float lag = damping * dampingShare;
        // The share of the remaining gap to close now, which grows with the time passed and not
        // with the number of frames: at a lag of 0.15, a step of 0.15 seconds closes 1 - 1/e,
        // about 63%. Unsettled or undamped, it is 1.
        return _isSettled && lag > 0.0f ? 1.0f - std::exp(-seconds / lag) : 1.0f;
    };
    SceneObject& object = Owner();
    if (const Transform* leader = Follow ? Follow.Get() : LookAt.Get()) {
        _frame = glm::normalize(glm::slerp(_frame, FrameOf(*leader), caughtUp(HeadingDamping)));
    }
    if (Follow) {
        _followed = glm::mix(_followed, Follow->Position(), caughtUp(Damping));
        _hasFollowed = true;
        object.SetPosition(_followed + _frame * Offset);
    }
    if (LookAt) {
        _lookedAt = glm::mix(_lookedAt, LookAt->Position(), caughtUp(Damping));
        const Vec3 focus = _lookedAt + _frame * LookOffset;
        // Measured after the move above. Without `LookAt` the last distance stays, and the shot's
        // focus lies that far ahead.
        _focusDistance = glm::distance(object.Position(), focus);
        object.LookAt(focus);
    }
    _isSettled = Follow || LookAt;
    return {object.Position() + object.Forward() * _focusDistance, ToEuler(object.Rotation()), _focusDistance,
            FieldOfView};
}

void ShakeSource::Impulse(const Vec3& direction) const {
    CameraRig::Get().Start({direction * Amplitude, Duration, Frequency});
}

} // namespace Engine
