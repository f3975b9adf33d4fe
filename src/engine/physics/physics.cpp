/*
 * Joins the engine to the simulation it owns and answers queries from the simulation's list of
 * colliders. For each step the frame loop calls BeginStep, runs the step's callbacks and calls
 * FinishStep. Interpolate then moves objects off their true poses for display, which the next
 * BeginStep undoes.
 */
#include "engine/physics/physics.hpp"

#include "engine/content/content.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/joint.hpp"
#include "engine/physics/queries.hpp"
#include "engine/physics/simulation.hpp"
#include "engine/physics/wheel_collider.hpp"
#include "engine/scene/component_types.hpp"

#include <algorithm>

namespace Engine {

Physics::Physics()
    : _simulation(std::make_unique<Simulation>(*Content::Load<PhysicsSettings>("config/physics.yaml"))) {}

Physics::~Physics() = default;

// The pointer is set only once the constructor of Simulation has returned, so that constructor
// must not call this.
Simulation& Simulation::Get() {
    return *Physics::Get()._simulation;
}

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    return CastAt(Simulation::Get().Colliders(), ray, maxDistance, layers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vec3& center, float radius, LayerMask layers) {
    const Simulation& simulation = Simulation::Get();
    // Only a mask equal to `All` loses the ignored layers; one that names them among fewer layers
    // still finds them.
    if (layers.Bits == LayerMask::All().Bits) {
        layers.Bits &= ~simulation.Settings().OverlapsIgnore.Bits;
    }
    return TouchingSphere(simulation.Colliders(), center, radius, layers);
}

size_t Physics::OverlapSphere(const Vec3& center, float radius, std::span<Collider*> buffer, LayerMask layers) {
    const std::vector<Collider*> touching = OverlapSphere(center, radius, layers);
    // The list is sorted, so a short buffer loses the farthest: of 5 colliders, a buffer of 3 gets
    // the nearest 3. Slots past the returned count are left as they were.
    const size_t count = std::min(touching.size(), buffer.size());
    std::copy_n(touching.begin(), count, buffer.begin());
    return count;
}

size_t Physics::BodyCount() {
    return Simulation::Get().BodyCount();
}

void Physics::BeginStep() {
    _simulation->Show(1.0f);
}

void Physics::FinishStep() {
    _simulation->Step();
}

void Physics::Interpolate() {
    _simulation->Show(Time::PhysicsBlend());
}

void RegisterPhysicsComponents() {
    ComponentTypes::Register<Rigidbody, BoxCollider, SphereCollider, CapsuleCollider, PlaneCollider, WheelCollider,
                             Joint>();
}

} // namespace Engine
