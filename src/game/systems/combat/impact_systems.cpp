/*
 * Answers a DamageEvent with effects, sound and force, leaving health untouched. The car's system
 * handles smoke, sparks and the jolt by itself; the zombie and stop systems pick an effect and
 * share ShowHit for it and the damage number. DamageSystem sets the event only when damage got
 * through armour.
 */
#include "game/systems/combat/impact_systems.hpp"

#include "game/components/world_ui.hpp"
#include "game/data/scene_data.hpp"
#include "game/data/sounds.hpp"
#include "game/systems/combat/damage_systems.hpp"

namespace Client {

void PlayerCarDamageImpactSystem::Run() {
    constexpr float kSmokingHealth = 25.0f;
    for (auto [entity, car, damage] : _damageFilter) {
        // Expects the hitter to be a character: its view gives the jolt its origin, its hit point
        // the place of the sparks.
        const CharacterProvider& attacker = damage.DamagerEntity.Get<CharacterProvider>();
        const Vec3 from = attacker.View->Position();
        const Vec3 direction = Direction(from, PositionOf(entity));
        // The playing test keeps later hits at 25 health or less from restarting the smoke.
        if (entity.Get<Stats>()[StatType::Health].Value <= kSmokingHealth && !car.DamageSmokeVfx->IsPlaying()) {
            car.DamageSmokeVfx->Play();
        }
        _audioService->Play(Sounds::GetRandomCarHit());
        _vfxService->CreateVFX(_data->Templates().MetalHitVfxTemplate, attacker.HitPoint->Position(),
                               LookRotation(-direction), &ObjectOf(entity));
        // Adding up to the direction lifts the car as it is shoved; applied at the attacker's
        // position, the impulse can also spin it.
        car.Rigidbody->AddForceAtPosition((direction + kUp) * _data->BalanceData->ExplosionForce, from,
                                          ForceMode::Impulse);
    }
}

void HitReactionSystem::ShowHit(Entity victim, const DamageEvent& damage, const Asset<ObjectTemplate>& effect) const {
    constexpr float kEffectHeight = 0.7f;
    const Vec3 position = PositionOf(victim);
    _vfxService->CreateVFX(effect, position + kEffectHeight * kUp,
                           LookRotation(Direction(PositionOf(damage.DamagerEntity), position)));
    const Entity number = _worldTextService->CreateWorldTextWithSinSize(_data->Templates().DamageWorldUiTemplate,
                                                                        OverheadOf(victim), kNoRotation, SpawnParent());
    // The text service may return no live entity, and then there is nothing to write the number
    // on.
    if (number.IsAlive()) {
        number.Set(DamageWorldUiData{damage.Value, damage.IsThisCrit});
    }
}

void EnemyDamageImpactSystem::Run() {
    for (auto [zombie, character, damage] : _damageFilter) {
        _audioService->Play(Sounds::BulletHitSound);
        ShowHit(zombie, damage, _data->Templates().BloodVfxTemplate);
    }
}

void StopDamageImpactSystem::Run() {
    for (auto [stop, provider, damage] : _damageFilter) {
        ShowHit(stop, damage, _data->Templates().MetalHitVfxTemplate);
    }
}

} // namespace Client
