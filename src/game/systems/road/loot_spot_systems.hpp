#pragma once

#include "engine/ecs/filter.hpp"
#include "game/components/car.hpp"
#include "game/components/driving.hpp"
#include "game/components/level.hpp"
#include "game/components/road_events.hpp"
#include "game/components/zombies.hpp"
#include "game/services/template_factory.hpp"
#include "game/services/ui_provider.hpp"

namespace Client {

/// Places the level's next loot spot just ahead of the car when its time has come.
class SpawnLootSpotSystem final : public System {
public:
    void Run() override;

private:
    Injected<SharedData> _data{this};
    Injected<TemplateFactory> _templateFactory{this};
    Filter<LevelProvider, InitedMarker> _levelFilter{this};
};

class InitLootSpotSystem final : public System {
public:
    void Run() override;

private:
    Injected<SharedData> _data{this};
    Injected<UiProvider> _ui{this};
    Filter<LootSpotProvider, Without<InitedMarker>> _filter{this};
};

/// Sends waves at the car while it scavenges. They pay nothing.
class SpawnLootSpotEnemiesSystem final : public System {
public:
    void Run() override;

private:
    void SpawnWave(const Asset<EnemyData>& enemy, Entity spot);

    Injected<TemplateFactory> _factory{this};
    Injected<SharedData> _data{this};
    Filter<LootSpotProvider, InitedMarker, Timer<TimerToLoot>> _filter{this};
    Filter<PlayerTagProvider> _playerFilter{this};
};

/// Pays the spot's money and fuel in equal steps, the first on arrival.
class LootSpotSystem final : public System {
public:
    void Run() override;

private:
    void PayOneStep(const LootSpotData& spot);

    Injected<SharedData> _data{this};
    Injected<UiProvider> _ui{this};
    Filter<LootSpotProvider, InitedMarker, Timer<TimerToLoot>> _filter{this};
};

/// Freezes the ride and asks whether to turn off, in every frame until the player has answered.
class CarLootSpotSystem final : public System {
public:
    void Run() override;

private:
    Injected<SharedData> _data{this};
    Injected<UiProvider> _ui{this};
    Filter<LootSpotProvider, InitedMarker, Without<DeadState>> _lootSpotFilter{this};
    Filter<PlayerTagProvider, InitedMarker, Without<LootSpotState, DeadState>> _carFilter{this};
};

class CompleteLootSpotSystem final : public System {
public:
    void Run() override;

private:
    Injected<UiProvider> _ui{this};
    Filter<LootSpotProvider, InitedMarker, TimerDoneEvent<TimerToLoot>> _filter{this};
    Filter<PlayerTagProvider, StopState, InitedMarker, Without<ContinueDriveRequest>> _carFilter{this};
};

} // namespace Client
