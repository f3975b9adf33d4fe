#pragma once

#include "engine/ecs/filter.hpp"
#include "game/components/level.hpp"
#include "game/components/markers.hpp"
#include "game/components/timers.hpp"
#include "game/services/template_factory.hpp"

/// In this order these take a level from its request to its start, all within one frame.
namespace Client {

using NewLevelFilter = Filter<LevelProvider, CurrentLevelTag, Without<InitedMarker>>;

class SpawnLevelSystem final : public System {
public:
    void Run() override;

private:
    void InitWorld();
    void RestartLevel();
    void SpawnWorld(int zoneNum, int levelNum);

    Injected<SharedData> _data{this};
    Injected<TemplateFactory> _templateFactory{this};
    Filter<SpawnLevelRequest, Without<Timer<DelayTimer>>> _initFilter{this};
    Filter<RestartLevelRequest, Without<Timer<DelayTimer>>> _restartFilter{this};
};

/// Resets the ride's counters and tints the level for its time of day.
class StartInitLevelSystem final : public System {
public:
    void Run() override;

private:
    Injected<SharedData> _data{this};
    NewLevelFilter _filter{this};
};

/// Lists the level's zombies and places the car.
class SpawnEntitiesAtInitLevelSystem final : public System {
public:
    void Run() override;

private:
    Injected<TemplateFactory> _factory{this};
    Injected<SharedData> _data{this};
    NewLevelFilter _filter{this};
};

class CompleteInitLevelSystem final : public System {
public:
    void Run() override;

private:
    NewLevelFilter _filter{this};
};

/// A request waits until there is a level that has been set up.
class StartLevelSystem final : public System {
public:
    void Run() override;

private:
    Filter<StartLevelRequest, Without<Timer<DelayTimer>>> _filter{this};
    Filter<LevelProvider, InitedMarker, CurrentLevelTag> _levelFilter{this};
};

/// Levels have no sound of their own, so this only takes the request.
class StartLevelSoundSystem final : public System {
public:
    void Run() override;

private:
    Filter<StartWorldSoundRequest, Without<Timer<DelayTimer>>> _filter{this};
};

} // namespace Client
