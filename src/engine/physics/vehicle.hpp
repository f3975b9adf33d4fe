#pragma once

#include "engine/physics/body.hpp"

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

namespace Engine {

/// The wheels of a body at work. It lasts no longer than one build of the body.
class Vehicle final : private btVehicleRaycaster {
public:
    Vehicle(btDynamicsWorld& world, const PhysicsSettings& settings, Body& chassis, const Rigidbody& rigidbody);
    Vehicle(const Vehicle&) = delete;
    ~Vehicle() override;

    void BeforeStep();
    void AfterStep();

private:
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

    /// The length of a wheel's spring under the body's weight.
    float SettledLength(const WheelCollider& wheel) const;
    void Hold(bool isBraked);

    btDynamicsWorld& _world;
    const PhysicsSettings& _settings;
    Body& _chassis;
    float _holdSpeed;
    bool _isHeld = false;
    btRaycastVehicle _bullet;
};

} // namespace Engine
