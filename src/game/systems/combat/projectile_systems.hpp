#pragma once

#include "engine/ecs/filter.hpp"
#include "game/components/markers.hpp"
#include "game/components/motion.hpp"
#include "game/components/weapons.hpp"
#include "game/services/audio_service.hpp"
#include "game/services/debug_service.hpp"
#include "game/services/vfx_service.hpp"

namespace Client {

/// Where on a target a projectile is aimed.
Vec3 AimPointOf(Entity target);

/// Sends a projectile to where the target is now. `speed` is in units per frame.
void SendProjectile(Entity projectile, Entity owner, Entity target, float speed);

/// Fires the machine gun whenever it is loaded and the target is in front of the muzzle.
class WeaponShootEnemySystem final : public System {
public:
    void Run() override;

private:
    void Fire(Entity entity, const CarProvider& car, Entity target);

    Injected<SharedData> _data{this};
    Injected<TemplateFactory> _factory{this};
    Injected<AudioService> _audioService{this};
    Injected<DebugService> _debugService{this};
    Filter<PlayerTagProvider, InitedMarker, CarProvider, Stats, MyTarget, Without<Timer<ReloadingTimer>, DeadState>>
        _heroFilter{this};
};

/// A bullet that has arrived hits its target, wherever that has moved to.
class BulletHitSystem final : public System {
public:
    void Run() override;

private:
    Injected<TemplateFactory> _factory{this};
    Injected<DebugService> _debugService{this};
    Filter<BulletProvider, MyTarget, Owner, MovingCompleteEvent> _filter{this};
};

/// A rocket that has arrived explodes, or fizzles when its target is gone.
class RocketHitSystem final : public System {
public:
    void Run() override;

private:
    Injected<TemplateFactory> _factory{this};
    Filter<RocketProvider, MyTarget, Owner, MovingCompleteEvent> _filter{this};
};

class ExplosionSystem final : public System {
public:
    void Run() override;

private:
    Injected<SharedData> _data{this};
    Injected<VfxService> _vfxService{this};
    Injected<TemplateFactory> _templateFactory{this};
    Injected<AudioService> _audioService{this};
    Filter<ExplosionSourceProvider, ExplosionRequest> _filter{this};
};

} // namespace Client
