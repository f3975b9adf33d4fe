#pragma once

#include "engine/ecs/filter.hpp"
#include "game/bridge/contact_providers.hpp"
#include "game/components/damage.hpp"
#include "game/components/motion.hpp"
#include "game/components/zombies.hpp"
#include "game/data/shared_data.hpp"
#include "game/dormant/components/forces.hpp"

namespace Client {

/// Jolts an enemy away from whatever hit it; the more, the further the blow exceeds its armour.
class PushSystem final : public System {
public:
    void Run() override;

private:
    Injected<SharedData> _data{this};
    Filter<EnemyTagProvider, Stats, PushRequest> _damageFilter{this};
};

/// Writes what each ray hits onto the ray's own entity.
class RaycastSystem final : public System {
public:
    void Run() override;

private:
    Filter<RaycastProvider> _filter{this};
};

/// Reports what the player tapped in the world, on a new entity.
class TapScreenRaycastSystem final : public System {
public:
    void Run() override;

private:
    Injected<SharedData> _data{this};
};

/// Notices when something that was thrown touches the ground.
class LandingSystem final : public System {
public:
    void Run() override;

private:
    void LandIfGround(Entity entity, const Ref<Collider>& other) const;

    Injected<SharedData> _data{this};
    Filter<CollisionEnterEvent, LandingCheckRequest> _landingFilter{this};
    Filter<TriggerEnterEvent, LandingCheckRequest> _landingTriggerFilter{this};
};

/// Throws a body from rest, through an `AddForce`.
class LaunchSystem final : public System {
public:
    void Run() override;

private:
    Filter<RigidbodyProvider, LaunchRequest> _filter{this};
};

/// Lifts the bodies of the five colliders nearest a blast.
class PhysicAddExplosionForceSystem final : public System {
public:
    void Run() override;

private:
    Filter<AddExplosionForce> _filter{this};
};

class PhysicForceAddToPointSystem final : public System {
public:
    void Run() override;

private:
    Filter<AddForceAtPoint, RigidbodyProvider> _filter{this};
};

} // namespace Client
