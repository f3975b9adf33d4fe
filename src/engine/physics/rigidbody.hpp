#pragma once

#include "engine/core/math.hpp"
#include "engine/core/named_enum.hpp"
#include "engine/scene/component.hpp"

#include <optional>

namespace Engine {

class Body;

/// A `Force` pushes for the length of the next step; an `Impulse` changes the velocity at once.
NAMED_ENUM(ForceMode, Force, Impulse);

/// Lets the simulation move its object. Its shape is the colliders on the object and below it. Moving the object
/// teleports the body. The public fields are read when the body is enabled or its colliders change.
class Rigidbody final : public Component {
public:
    float Mass = 1.0f;
    float LinearDamping = 0.0f; ///< The share of the velocity that is lost in a second.
    float AngularDamping = 0.05f;
    float Friction = 0.5f;
    std::optional<Vec3> CenterOfMass; ///< From the object's origin; the middle of the colliders when left out.
    bool UsesGravity = true;

    /// Stays upright, drops until its origin is at ground height and slides there, without touching the ground's
    /// collider. A crowd of such bodies is cheap and cannot pile up. Only an upward push lifts one off again.
    bool IsWalker = false;

    /// With all wheels braked and slower than this, the body is pinned in place and heading until a brake is released.
    /// Brakes alone creep when something keeps pushing.
    float HoldSpeed = 0.3f;

    const Vec3& Velocity() const { return _velocity; }
    void SetVelocity(const Vec3& velocity) {
        _velocity = velocity;
        _isDisturbed = true;
    }

    /// In radians per second.
    const Vec3& AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(const Vec3& velocity) {
        _angularVelocity = velocity;
        _isDisturbed = true;
    }

    /// A kinematic body follows its object and yields to nothing.
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool isKinematic);

    /// While off, nothing meets or finds the body's colliders.
    bool DetectsCollisions() const { return _detectsCollisions; }
    void SetDetectsCollisions(bool detectsCollisions);

    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vec3& force, const Vec3& point, ForceMode mode = ForceMode::Force);

    /// Pushes away from `point`, with a strength that fades to nothing at `radius`. The push comes from
    /// `upwardsModifier` below the point, which makes it lift.
    void AddExplosionForce(float power, const Vec3& point, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    void OnLoaded() const;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Body;
    friend class Simulation;

    bool TakesPushes() const { return IsLive() && !_isKinematic; }

    bool _isKinematic = false;
    bool _detectsCollisions = true;
    Vec3 _velocity;
    Vec3 _angularVelocity;

    // What the next step takes over.
    bool _isDisturbed = false;
    bool _isLifted = false;
    Vec3 _angularImpulse;

    Body* _body = nullptr; ///< While live.

    FIELDS(Mass, LinearDamping, AngularDamping, Friction, CenterOfMass, UsesGravity, IsWalker, HoldSpeed, _isKinematic)
};

} // namespace Engine
