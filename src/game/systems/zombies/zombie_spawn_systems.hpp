#pragma once

#include "engine/ecs/filter.hpp"
#include "game/components/level.hpp"
#include "game/components/markers.hpp"
#include "game/components/zombies.hpp"
#include "game/services/template_factory.hpp"

namespace Client {

/// Spreads the level's zombies evenly along the road, and places each as the car draws near: one slot a frame at most.
class SpawnEnemiesSystem final : public System {
public:
    void Run() override;

private:
    Injected<SharedData> _data{this};
    Injected<TemplateFactory> _templateFactory{this};
    Filter<LevelProvider, InitedMarker, EnemySpawnDataComponent> _levelFilter{this};
};

/// Gives a new zombie or boss its look, its stats and its first thing to do.
class EnemyInitSystem final : public System {
public:
    void Run() override;

private:
    Animator& Dress(Entity zombie, CharacterProvider& character, const EnemyData& kind);
    void StartWandering(Entity zombie, const CharacterProvider& character) const;

    Injected<SharedData> _data{this};
    Injected<TemplateFactory> _templateFactory{this};
    Filter<CharacterProvider, EnemyTagProvider, EnemyDataComponent, Without<InitedMarker>> _filter{this};
};

} // namespace Client
