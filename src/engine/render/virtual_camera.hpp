#pragma once

#include "engine/core/named_enum.hpp"
#include "engine/render/live.hpp"
#include "engine/scene/transform.hpp"

namespace Engine {

/// The axes that a camera's offsets are measured along. `Heading` turns with the target about the vertical only, so
/// bumps do not rock the picture.
NAMED_ENUM(OffsetFrame, Heading, World, Target);

/// A framing, held as an orbit so that a blend swings round the subject and keeps it in the picture.
struct Shot {
    Vec3 Focus;
    Vec3 Angles; ///< Euler.
    float Distance = 0.0f;
    float FieldOfView = 0.0f;

    Quat Rotation() const { return FromEuler(Angles); }
    Vec3 Position() const { return Focus - Rotation() * kForward * Distance; }
};

/// A way of looking at things. The one enabled last is live: the main camera blends to it and then moves with it.
class VirtualCamera final : public Listed<VirtualCamera> {
public:
    Ref<Transform> Follow; ///< Without one it stays where it is.
    Ref<Transform> LookAt; ///< Without one it keeps its rotation.
    float FieldOfView = 50.0f;

    OffsetFrame Frame = OffsetFrame::Heading;
    Vec3 Offset{0.0f, 12.0f, -10.0f}; ///< From `Follow` to the camera.
    Vec3 LookOffset;                  ///< From `LookAt` to the middle of the picture.

    /// The scaled seconds by which it trails the targets' positions, and their heading.
    float Damping = 0.15f;
    float HeadingDamping = 0.6f;

    float BlendTime = 1.0f; ///< Unscaled seconds for the main camera to come over to this one; 0 cuts.

    /// The next frame is not damped, however far the target went.
    void NotifyTargetWarped(const Vec3& /*displacement*/) { _isSettled = false; }

    /// For the rig: starts afresh as the live camera. `shown` is the picture so far, if there is one.
    void TakeOver(const Shot* shown);

    /// For the rig: moves after the targets, with a share of its damping.
    Shot Track(float seconds, float dampingShare);

    FIELDS(Follow, LookAt, FieldOfView, Frame, Offset, LookOffset, Damping, HeadingDamping, BlendTime)

private:
    Quat FrameOf(const Transform& target) const;

    // Where the damping has got to.
    Vec3 _followed;
    Vec3 _lookedAt;
    Quat _frame;
    bool _isSettled = false;

    bool _hasFollowed = false;
    float _focusDistance = 10.0f;
};

/// Jolts the main camera.
class ShakeSource final : public Component {
public:
    float Amplitude = 0.3f; ///< In world units, for a direction of length 1.
    float Duration = 0.35f; ///< Unscaled seconds.
    float Frequency = 14.0f;

    void Impulse(const Vec3& direction) const;

    FIELDS(Amplitude, Duration, Frequency)
};

} // namespace Engine
