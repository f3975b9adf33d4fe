/*
 * Takes a hit from contact to lost health. A saw's trigger contact, like a bullet or a blast,
 * leaves a HitRequest on the victim, and DamageSystem resolves it from the stats of both sides.
 * The outcome goes out as components: a DamageEvent on the victim for the impact systems, and a
 * DeathEvent on an entity of its own for the death systems.
 */
#include "game/systems/combat/damage_systems.hpp"

#include "engine/core/random.hpp"
#include "game/bridge/mono_entity.hpp"
#include "game/components/markers.hpp"
#include "game/components/timers.hpp"
#include "game/components/world_ui.hpp"
#include "game/components/zombies.hpp"
#include "game/data/scene_data.hpp"
#include "game/utility/colors.hpp"

#include <algorithm>

namespace Client {

void DamageObjectsSystem::Run() {
    for (auto [saw, entry] : _filter) {
        // A contact may come without a collider; the empty entity then fails the enemy test.
        const Entity touched = entry.Collider ? EntityOf(entry.Collider->Owner()) : Entity{};
        if (touched.Has<EnemyTagProvider>()) {
            touched.Set(HitRequest{saw});
        }
        saw.Remove<TriggerEnterEvent>(); // It would stay until the next physics step, which never comes in a pause.
    }
}

void DamageSystem::Run() {
    const bool isRiding = _data->RuntimeData->CurrentGameStateType == GameStateType::Ride;
    for (auto [victim, hit] : _filter) {
        if (hit.HitterEntity.IsAlive() && (isRiding || !victim.Has<PlayerTagProvider>())) {
            _debugService->LogSystemWork(*this);
            Resolve(victim, hit.HitterEntity);
            victim.Add<UpdateStateCanvasRequest>().Remove<HitRequest>();
        }
    }
}

void DamageSystem::Resolve(Entity victim, Entity hitter) {
    constexpr float kImpactSeconds = 0.05f;
    constexpr float kLeastLivingHealth = 1.0f;

    const Stats& offence = hitter.Get<Stats>();
    const float attack = offence[StatType::Attack].Value;
    const bool isCrit = offence[StatType::CritChance].Value >= Random::Value();
    if (isCrit) {
        _worldTextService->CreateWorldTextWithSinSizeAndSettings(_data->Templates().WorldUiTemplate, "CRIT!",
                                                                 OverheadOf(victim), kNoRotation, SpawnParent(),
                                                                 Utility::critColor);
    }
    const float damage = isCrit ? attack * offence[StatType::CritDamageMultiplier].Value : attack;

    Stats& defence = victim.Get<Stats>();
    // An attack of 20 with a crit multiplier of 2 and armour of 0.25 takes 40 - 10 = 30. The floor
    // at 0 keeps armour above 1 from healing.
    const float taken = std::max(0.0f, damage - damage * defence[StatType::Armor].Value);
    defence[StatType::Health].AddValue(-taken);
    if (taken > 0.0f) {
        victim.Set(DamageEvent{taken, hitter, isCrit})
            .Set(Timer<ImpactTimer>{kImpactSeconds})
            .Set(LastDamage{PositionOf(victim) - PositionOf(hitter), hitter})
            .Set(PushRequest{hitter, attack});
    }
    // Health below 1 is death, so 0.6 left does not keep a victim standing. The DeadState test
    // lets further hits land on a body without a second DeathEvent.
    if (defence[StatType::Health].Value < kLeastLivingHealth && !victim.Has<DeadState>()) {
        victim.Add<DeadState>();
        World().NewEntity().Set(DeathEvent{victim});
    }
}

} // namespace Client
