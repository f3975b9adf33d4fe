/*
 * Turns requests on entities into jolts, forces and impulses, and reports what rays and thrown
 * bodies hit. Push, launch and force requests are removed in the run that handles them, so each
 * acts once, whereas a ray component stays and casts again in each run. A launch also leaves a
 * landing check on its entity, which the landing system keeps until the ground is touched.
 */
#include "game/dormant/systems/physics_systems.hpp"

#include "engine/core/random.hpp"
#include "engine/physics/physics.hpp"
#include "engine/platform/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/transform_tweens.hpp"
#include "game/utility/bodies.hpp"

#include <array>
#include <span>

namespace Client {
namespace {

RaycastEvent EventOf(const RayHit& hit) {
    return {&hit.Collider->Owner(), hit.Point};
}

} // namespace

void PushSystem::Run() {
    constexpr float kExcessOfWeakBlow = 0.1f;
    constexpr float kPercent = 0.01f;
    constexpr float kOvershoot = 1.1f;
    constexpr float kSeconds = 0.2f;
    for (auto [entity, stats, request] : _damageFilter) {
        // A bullet or a rocket is often gone by now, and leaves no direction to push in.
        if (request.Source.IsAlive()) {
            // A force of 30 against an armour of 10 leaves 20, and a coefficient of 5 makes that a
            // factor of 20 * 5 * 0.01 = 1. A force below the armour counts as an excess of 0.1, so
            // the enemy is still pushed away and not pulled in.
            const float excess = request.Force - stats[StatType::Armor].Value;
            const float factor =
                (excess < 0.0f ? kExcessOfWeakBlow : excess) * _data->BalanceData->PushForceCoef * kPercent;
            // The difference keeps its length, so a source further off gives a longer jolt.
            const Vec3 away = PositionOf(entity) - PositionOf(request.Source);
            PunchPosition(ObjectOf(entity), {away * factor * kOvershoot, kSeconds}).WithEase(Ease::InCubic);
        }
        // This stands outside the check so that a request whose source is gone is dropped as well.
        entity.Remove<PushRequest>();
    }
}

void RaycastSystem::Run() {
    for (auto [entity, ray] : _filter) {
        const Transform& start = *ray.StartRaycastPoint;
        if (const auto hit = Physics::Raycast({start.Position(), start.Forward()}, ray.RaycastLength)) {
            // A miss writes nothing, and leaves an earlier event as it is.
            entity.Set(EventOf(*hit));
        }
    }
}

void TapScreenRaycastSystem::Run() {
    constexpr float kReach = 100.0f;
    const Camera* camera = Camera::Main();
    if (!camera || !Input::WasPointerPressed()) {
        return;
    }
    const Ray ray = camera->ScreenToRay(Input::PointerPosition());
    if (const auto hit = Physics::Raycast(ray, kReach, _data->StaticData->RaycastMask)) {
        World().NewEntity().Set(EventOf(*hit));
    }
}

// Ground may be a solid collider or a trigger, so both kinds of contact are looked at.
void LandingSystem::Run() {
    for (auto [entity, contact] : _landingFilter) {
        LandIfGround(entity, contact.Collision.Other);
    }
    for (auto [entity, contact] : _landingTriggerFilter) {
        LandIfGround(entity, contact.Collider);
    }
}

void LandingSystem::LandIfGround(Entity entity, const Ref<Collider>& other) const {
    if (other && other->Owner().Tag == _data->StaticData->GroundTag) {
        // Taking the check away keeps later bounces from counting as landings, until another
        // launch asks again.
        entity.Add<LandingEvent>().Remove<LandingCheckRequest>();
    }
}

void LaunchSystem::Run() {
    constexpr float kWidestSpread = 2.0f;
    for (auto [entity, body, request] : _filter) {
        Utility::ResetRigibodyVelocity(*body.Value);
        const Vec2 drawn = Random::InsideUnitCircle();
        // The circle lies flat: a draw of (0.5, -0.5) becomes (0.5, 0, -0.5), and doubled below it
        // pushes 1 along X and -1 along Z.
        const Vec3 spread = request.IsRandomDirection ? Vec3{drawn.x, 0.0f, drawn.y} : Vec3{};
        const Vec3 lift = request.LaunchPoint->Up() * Random::Range(request.Force.x, request.Force.y);
        entity.Set(AddForce{spread * kWidestSpread + lift, ForceMode::Impulse});
        entity.Add<LandingCheckRequest>().Remove<LaunchRequest>();
    }
}

void PhysicAddExplosionForceSystem::Run() {
    constexpr size_t kMostColliders = 5;
    constexpr float kUpwardsModifier = 50.0f;
    for (auto [entity, blast] : _filter) {
        std::array<Collider*, kMostColliders> buffer{};
        const size_t count = Physics::OverlapSphere(blast.Point, blast.Radius, buffer);
        // Only the first `count` slots were filled; the rest are null and must not be followed. A
        // body with several colliders among them is pushed once for each.
        for (const Collider* collider : std::span{buffer}.first(count)) {
            if (Rigidbody* body = collider->AttachedRigidbody()) {
                body->AddExplosionForce(blast.Power, blast.Point, blast.Radius, kUpwardsModifier);
            }
        }
        entity.Remove<AddExplosionForce>();
    }
}

void PhysicForceAddToPointSystem::Run() {
    for (auto [entity, force, body] : _filter) {
        // Off the centre of mass, this turns the body as well as moving it.
        body.Value->AddForceAtPosition(force.Direction, force.Point);
        entity.Remove<AddForceAtPoint>();
    }
}

} // namespace Client
