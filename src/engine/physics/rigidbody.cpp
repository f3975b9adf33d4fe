/*
 * Turns pushes into changes of velocity and a gathered angular impulse, with AddForce as the
 * common path. Changes of kind or detection are passed on to the body or the simulation, and only
 * when the value really differs.
 */
#include "engine/physics/rigidbody.hpp"

#include "engine/core/time.hpp"
#include "engine/physics/simulation.hpp"

namespace Engine {
namespace {

Vec3 AsImpulse(const Vec3& force, ForceMode mode) {
    // A force other than an impulse acts for one step, so a steady push must be given anew in
    // each.
    return mode == ForceMode::Impulse ? force : force * Time::kPhysicsStep;
}

} // namespace

void Rigidbody::SetKinematic(bool isKinematic) {
    if (std::exchange(_isKinematic, isKinematic) != isKinematic) {
        // Motion from before the switch must not carry over, so the body starts from rest either
        // way.
        _velocity = _angularVelocity = _angularImpulse = {};
        if (_body) {
            _body->Invalidate();
        }
    }
}

void Rigidbody::SetDetectsCollisions(bool detectsCollisions) {
    if (std::exchange(_detectsCollisions, detectsCollisions) != detectsCollisions) {
        Simulation::Get().ReassignBelow(Owner());
    }
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    if (TakesPushes()) {
        // An impulse of 10 on a mass of 2 adds 5 units/s.
        SetVelocity(_velocity + AsImpulse(force, mode) / Mass);
        _isLifted = _isLifted || force.y > 0.0f;
    }
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& point, ForceMode mode) {
    if (TakesPushes()) {
        AddForce(force, mode);
        // A push in line with the centre of mass gives a zero cross product and so no spin.
        _angularImpulse += glm::cross(point - _body->ShownCenterOfMass(), AsImpulse(force, mode));
    }
}

void Rigidbody::AddExplosionForce(float power, const Vec3& point, float radius, float upwardsModifier, ForceMode mode) {
    if (TakesPushes()) {
        const Vec3 center = _body->ShownCenterOfMass();
        // The push fades evenly: at distance 4 within radius 10 the share is 0.6, and from the
        // radius on it is 0.
        const float share = Clamp01(1.0f - glm::distance(point, center) / radius);
        // Lowering the point tilts the push upwards but leaves the share as it was.
        AddForce(Direction(point - kUp * upwardsModifier, center) * power * share, mode);
    }
}

void Rigidbody::OnLoaded() const {
    if (Mass <= 0.0f) {
        throw std::invalid_argument("the mass must be above 0");
    }
}

void Rigidbody::OnEnable() {
    Simulation::Get().Add(*this);
}

void Rigidbody::OnDisable() {
    Simulation::Get().Remove(*this);
}

} // namespace Engine
