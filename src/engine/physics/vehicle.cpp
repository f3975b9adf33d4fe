/*
 * Runs the wheels of one chassis through Bullet's raycast vehicle. The constructor copies the
 * wheels' settings and registers the vehicle as an action, so Bullet updates it inside the world's
 * step and calls castRay for the ground. BeforeStep hands over torques and steering, and AfterStep
 * reads the springs back into the wheels. Wheels are matched to Bullet's by their place in the
 * chassis's list, which must therefore not change while the vehicle exists.
 */
#include "engine/physics/vehicle.hpp"

#include "engine/core/time.hpp"
#include "engine/physics/bullet_math.hpp"
#include "engine/physics/queries.hpp"
#include "engine/physics/simulation.hpp"
#include "engine/physics/wheel_collider.hpp"

#include <cmath>

namespace Engine {

Vehicle::Vehicle(btDynamicsWorld& world, const PhysicsSettings& settings, Body& chassis, const Rigidbody& rigidbody)
    : _world(world), _settings(settings), _chassis(chassis), _holdSpeed(rigidbody.HoldSpeed),
      _bullet({}, &chassis.Bullet(), this) {
    constexpr float kCentimetres = 100.0f;
    // Right, up and forward are the axes x, y and z.
    _bullet.setCoordinateSystem(0, 1, 2);
    for (const WheelCollider* wheel : chassis.Wheels()) {
        btRaycastVehicle::btVehicleTuning tuning;
        tuning.m_suspensionStiffness = wheel->Stiffness;
        tuning.m_suspensionCompression = wheel->CompressionDamping;
        tuning.m_suspensionDamping = wheel->RelaxationDamping;
        tuning.m_maxSuspensionTravelCm = wheel->SuspensionTravel * kCentimetres;
        tuning.m_maxSuspensionForce = wheel->MaxSuspensionForce;
        tuning.m_frictionSlip = wheel->Grip;

        // Bullet places the chassis by its centre of mass, so the hub is expressed in that frame.
        const Pose hub = chassis.MassFrame().ToLocal(PoseOf(wheel->Owner()));
        // The spring is fastened its settled length above the object, so that at rest the hub
        // hangs right at the object.
        btWheelInfo& added =
            _bullet.addWheel(ToBullet(hub.ToWorld(kUp * SettledLength(*wheel))), ToBullet(hub.Rotation * -kUp),
                             ToBullet(hub.Rotation * -kRight), wheel->SuspensionLength, wheel->Radius, tuning, false);
        added.m_rollInfluence = wheel->RollInfluence;
    }
    _world.addAction(&_bullet);
}

Vehicle::~Vehicle() {
    // The world keeps a plain pointer to the action, so it must go before the vehicle does.
    _world.removeAction(&_bullet);
}

float Vehicle::SettledLength(const WheelCollider& wheel) const {
    // Stiffness is per unit of mass, so the mass cancels out. With gravity 9.8, stiffness 40 and
    // four wheels, the sag is 9.8 / 160, about 0.06; a 0.3 spring settles at 0.24.
    const float sag = _settings.Gravity / (wheel.Stiffness * static_cast<float>(_chassis.Wheels().size()));
    return wheel.SuspensionLength - sag;
}

void Vehicle::BeforeStep() {
    bool isBraked = true;
    int index = 0;
    for (const WheelCollider* wheel : _chassis.Wheels()) {
        _bullet.applyEngineForce(wheel->MotorTorque / wheel->Radius, index);
        // Torque over radius is the force at the rim. Bullet takes the engine's share as a force
        // but the brake as an impulse, hence the step length.
        _bullet.setBrake(wheel->BrakeTorque / wheel->Radius * Time::kPhysicsStep, index);
        _bullet.setSteeringValue(glm::radians(wheel->SteerAngle), index);
        isBraked = isBraked && wheel->BrakeTorque > 0.0f && wheel->MotorTorque == 0.0f;
        ++index;
    }
    Hold(isBraked);
}

void Vehicle::Hold(bool isBraked) {
    btRigidBody& body = _chassis.Bullet();
    const float speed = glm::length(WithHeight(FromBullet(body.getLinearVelocity()), 0.0f));
    // Speed counts only for starting a hold. With a HoldSpeed of 0.3, a braked body is caught at
    // 0.29 and stays held even if pushed, until isBraked turns false.
    _isHeld = isBraked && (_isHeld || speed < _holdSpeed);

    // A held body still rocks on its springs.
    const float freedom = _isHeld ? 0.0f : 1.0f;
    body.setLinearFactor({freedom, 1.0f, freedom});
    body.setAngularFactor({1.0f, freedom, 1.0f});
    // The factors limit later changes only, so the velocity the body already has is cut as well.
    body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
    body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
}

void Vehicle::AfterStep() {
    constexpr float kFullTurn = 360.0f;
    const Vec3 travel = FromBullet(_chassis.Bullet().getLinearVelocity()) * Time::kPhysicsStep;
    int index = 0;
    for (WheelCollider* wheel : _chassis.Wheels()) {
        // A spring shorter than its settled length lifts the hub: 0.24 settled and 0.20 now give
        // 0.04.
        wheel->_lift = SettledLength(*wheel) - _bullet.getWheelInfo(index++).m_raycastInfo.m_suspensionLength;
        // Distance over radius is the turn in radians: 0.2 forward on a radius of 0.4 is 0.5,
        // about 29 degrees. It follows the chassis's velocity, so wheels roll in the air too.
        const float turn = glm::degrees(glm::dot(travel, wheel->Owner().Forward()) / wheel->Radius);
        wheel->_roll = std::fmod(wheel->_roll + turn, kFullTurn);
    }
}

void* Vehicle::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
    const float length = from.distance(to);
    // The direction has length one, so the hit distance over the length is the fraction Bullet
    // expects. The two ends must differ.
    const Ray ray{FromBullet(from), FromBullet(to - from) / length};
    const std::optional<RayHit> hit = CastAt(Simulation::Get().GroundColliders(), ray, length, _settings.Ground);
    if (!hit) {
        return nullptr;
    }
    result.m_hitPointInWorld = ToBullet(hit->Point);
    result.m_hitNormalInWorld = ToBullet(hit->Normal);
    result.m_distFraction = hit->Distance / length;
    return hit->Collider.Get(); // Bullet asks only whether there is something, and takes it to be fixed.
}

} // namespace Engine
