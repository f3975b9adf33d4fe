/*
 * Carries a shot from the trigger to the hit. The gun system spends an AttackRequest on a bullet,
 * SendProjectile gives it target, owner and path, and a MovingCompleteEvent ends the flight. A
 * bullet then leaves a HitRequest on its target, while a rocket takes an ExplosionRequest and
 * ExplosionSystem spreads the hits. The hits name the projectile's owner as hitter, because
 * DamageSystem reads the hitter's stats.
 */
#include "game/systems/combat/projectile_systems.hpp"

#include "engine/core/log.hpp"
#include "engine/physics/physics.hpp"
#include "game/bridge/mono_entity.hpp"
#include "game/components/damage.hpp"
#include "game/components/skills.hpp"
#include "game/components/zombies.hpp"
#include "game/data/scene_data.hpp"
#include "game/data/sounds.hpp"

#include <array>
#include <cmath>

namespace Client {

Vec3 AimPointOf(Entity target) {
    constexpr float kChestHeight = 0.8f;
    return PositionOf(target) + kChestHeight * kUp;
}

void SendProjectile(Entity projectile, Entity owner, Entity target, float speed) {
    constexpr float kAccuracy = 0.01f;
    // The aim point is fixed here and does not follow the target; MyTarget is kept beside it so
    // the arrival still knows whom to hit.
    projectile.Set(MyTarget{target}).Set(Owner{owner}).Set(TransformMoving{AimPointOf(target), speed, kAccuracy});
}

void WeaponShootEnemySystem::Run() {
    for (auto [entity, car, stats, target] : _heroFilter) {
        _debugService->LogSystemWork(*this);
        // Attack speed divides the wait and must be above 0: a maximum of 2 with a speed of 4
        // reloads in 0.5.
        const float reloadTime = _data->BalanceData->ReloadDamageMaxTime / stats[StatType::AttackSpeed].Value;
        if (!target.Value.IsAlive()) {
            entity.Set(Timer<DelayTimer>{reloadTime}).Remove<AttackRequest>();
            continue;
        }
        const Transform& muzzle = car.GetMachineGunShootPoint();
        const Vec3 toTarget = Direction(muzzle.Position(), WithHeight(PositionOf(target.Value), muzzle.Position().y));
        if (glm::dot(muzzle.Forward(), toTarget) <= 0.0f) {
            continue; // The gun is turned later in this frame.
        }
        entity.Set(Timer<ReloadingTimer>{reloadTime}).Remove<AttackRequest>();
        // Bodies stay as live entities, so health has to be checked too. The reload has started by
        // now even if no bullet leaves.
        if (target.Value.Get<Stats>()[StatType::Health].Value <= 0.0f) {
            entity.Remove<MyTarget>();
        } else {
            Fire(entity, car, target.Value);
        }
    }
}

void WeaponShootEnemySystem::Fire(Entity entity, const CarProvider& car, Entity target) {
    constexpr float kTiltFromHeight = 1.0f;
    constexpr float kTiltToHeight = 0.3f;

    const Vec3 muzzle = car.GetMachineGunShootPoint().Position();
    const bool isSpedUp = entity.Has<MachineGunSpeedUpState>();
    const Entity bullet = _factory->Spawn(_data->Templates().BulletTemplate, muzzle, kNoRotation, SpawnParent());
    bullet.Get<BulletProvider>().SuperShotVfx->SetActive(isSpedUp);

    car.MachineGunVfx->Owner().SetPosition(muzzle);
    car.MachineGunVfx->Play();
    if (isSpedUp) {
        car.MachineGunSuperVfx->Play();
        _audioService->Play(Sounds::MachineGunSuperShootSound);
    }

    // The heights nearly cancel: with target and car level, 0.8 + 0.3 - 1.0 leaves a rise of 0.1,
    // or about 0.6 degrees at 10 units along x.
    const Vec3 tilt = AimPointOf(target) + kTiltToHeight * kUp - (PositionOf(entity) + kTiltFromHeight * kUp);
    ObjectOf(bullet).Child(0).SetRotation(AngleAxis(glm::degrees(std::atan2(tilt.y, tilt.x)), kForward));
    SendProjectile(bullet, entity, target, _data->BalanceData->BulletSpeed);
    _audioService->Play(Sounds::MachineGunShootSound);
}

void BulletHitSystem::Run() {
    for (auto [bullet, provider, target, owner] : _filter) {
        _debugService->LogSystemWork(*this);
        if (target.Value.IsAlive()) {
            target.Value.Set(HitRequest{owner.Value});
        }
        _factory->Despawn(bullet);
    }
}

void RocketHitSystem::Run() {
    for (auto [rocket, target, owner] : _filter) {
        if (target.Value.IsAlive()) {
            // The rocket must live on until ExplosionSystem, which reads its position and owner
            // and then despawns it.
            rocket.Add<ExplosionRequest>();
        } else {
            _factory->Despawn(rocket);
        }
    }
}

void ExplosionSystem::Run() {
    constexpr size_t kMostCaught = 10;
    const BalanceData& balance = *_data->BalanceData;
    for (const Entity rocket : _filter) {
        const Vec3 centre = PositionOf(rocket);
        std::array<Collider*, kMostCaught> colliders{};
        // The array limits one blast to 10 colliders, and only the first `count` entries are
        // filled; the rest stay null.
        const size_t count = Physics::OverlapSphere(centre, balance.ExplosionRadius, colliders);
        for (const Collider* collider : std::span{colliders}.first(count)) {
            const Entity victim = EntityOf(collider->Owner());
            if (collider->Owner().FindComponent<Rigidbody>() && victim.Has<EnemyTagProvider>()) {
                Log::Info("ExplosionSystem 2");
                victim.Set(AddExplosionForce{centre, balance.ExplosionRadius, balance.ExplosionForce});
                _audioService->Play(Sounds::ExplosionSound);
                victim.Set(HitRequest{rocket.Get<Owner>().Value});
            }
        }
        // The effect takes the rocket's rotation, so it has to come before the despawn.
        _vfxService->CreateVFX(_data->Templates().ExplosionVfxTemplate, centre, ObjectOf(rocket).Rotation());
        _templateFactory->Despawn(rocket);
    }
}

} // namespace Client
