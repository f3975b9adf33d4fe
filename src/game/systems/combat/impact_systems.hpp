#pragma once

#include "engine/ecs/filter.hpp"
#include "game/components/car.hpp"
#include "game/components/damage.hpp"
#include "game/components/road_events.hpp"
#include "game/components/zombies.hpp"
#include "game/services/audio_service.hpp"
#include "game/services/vfx_service.hpp"
#include "game/services/world_text_service.hpp"

/// What damage looks and sounds like. A boss is a zombie and a stop, and reacts as both.
namespace Client {

/// Sparks, a jolt, and smoke from a car that is nearly done for.
class PlayerCarDamageImpactSystem final : public System {
public:
    void Run() override;

private:
    Injected<SharedData> _data{this};
    Injected<AudioService> _audioService{this};
    Injected<VfxService> _vfxService{this};
    Filter<PlayerTagProvider, CarProvider, DamageEvent> _damageFilter{this};
};

class HitReactionSystem : public System {
protected:
    /// The effect, flying away from the hitter, and a damage number.
    void ShowHit(Entity victim, const DamageEvent& damage, const Asset<ObjectTemplate>& effect) const;

    Injected<SharedData> _data{this};

private:
    Injected<VfxService> _vfxService{this};
    Injected<WorldTextService> _worldTextService{this};
};

class EnemyDamageImpactSystem final : public HitReactionSystem {
public:
    void Run() override;

private:
    Injected<AudioService> _audioService{this};
    Filter<CharacterProvider, EnemyTagProvider, DamageEvent> _damageFilter{this};
};

class StopDamageImpactSystem final : public HitReactionSystem {
public:
    void Run() override;

private:
    Filter<StopProvider, EnemyTagProvider, DamageEvent> _damageFilter{this};
};

} // namespace Client
