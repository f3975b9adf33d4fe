#pragma once

#include "engine/ecs/filter.hpp"
#include "game/bridge/contact_providers.hpp"
#include "game/components/damage.hpp"
#include "game/components/weapons.hpp"
#include "game/services/debug_service.hpp"
#include "game/services/world_text_service.hpp"

namespace Client {

/// Deals one hit for each enemy that enters a saw.
class DamageObjectsSystem final : public System {
public:
    void Run() override;

private:
    Filter<DamageObjectProvider, TriggerEnterEvent> _filter{this};
};

/// Turns hits into lost health and deaths. A hit waits while its hitter is gone, and one on the car while no ride runs.
class DamageSystem final : public System {
public:
    void Run() override;

private:
    void Resolve(Entity victim, Entity hitter);

    Injected<SharedData> _data{this};
    Injected<WorldTextService> _worldTextService{this};
    Injected<DebugService> _debugService{this};
    Filter<HitRequest> _filter{this};
};

/// Where over a victim its damage numbers appear.
inline Vec3 OverheadOf(Entity victim) {
    constexpr float kHeight = 1.5f;
    return PositionOf(victim) + kHeight * kUp;
}

} // namespace Client
