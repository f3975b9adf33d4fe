#pragma once

#include "engine/ecs/filter.hpp"
#include "game/components/car.hpp"
#include "game/components/damage.hpp"
#include "game/components/markers.hpp"
#include "game/components/zombies.hpp"
#include "game/services/audio_service.hpp"
#include "game/services/debug_service.hpp"
#include "game/services/vfx_service.hpp"
#include "game/services/world_text_service.hpp"

namespace Client {

/// Decides which deaths pay: zombies and bosses, while the ride runs.
class DropEnemyLootSystem final : public System {
public:
    void Run() override;

private:
    Injected<SharedData> _data{this};
    Filter<DeathEvent> _filter{this};
};

/// Shows a death and counts it for the missions. Bodies and wrecks stay until the level goes.
class DeathSystem final : public System {
public:
    void Run() override;

private:
    void FellZombie(Entity zombie, const CharacterProvider& character) const;
    void WreckCar(Entity entity, const CarProvider& car) const;
    void WreckStop(Entity stop) const;
    void Explode(Entity entity, const Asset<ObjectTemplate>& effect) const;

    Injected<SharedData> _data{this};
    Injected<UiProvider> _ui{this};
    Injected<VfxService> _vfxService{this};
    Injected<DebugService> _debugService{this};
    Injected<AudioService> _audioService{this};
    Filter<DeathEvent, Without<Timer<DeadDespawnTimer>>> _deathFilter{this};
};

/// Pays for a kill, and shows the amount over the car.
class GetLootSystem final : public System {
public:
    void Run() override;

private:
    Injected<SharedData> _data{this};
    Injected<WorldTextService> _worldTextService{this};
    Filter<GetLootRequest> _requestFilter{this};
    Filter<PlayerTagProvider, InitedMarker> _carFilter{this};
};

} // namespace Client
