#pragma once

#include "engine/ecs/filter.hpp"
#include "game/components/markers.hpp"
#include "game/components/spawning.hpp"
#include "game/services/template_factory.hpp"

namespace Client {

class DespawnAtTimerSystem final : public System {
public:
    void Run() override;

private:
    Injected<TemplateFactory> _templateFactory{this};
    Filter<DespawnAtTimerRequest, TimerDoneEvent<DespawnTimer>> _timerFilter{this};
};

/// Places one copy at each spawn point, as soon as its object is active.
class SpawnPointSystem final : public System {
public:
    void Run() override;

private:
    Injected<TemplateFactory> _templateFactory{this};
    Filter<SpawnPointProvider, SpawnPointDataProvider, Without<WorkedOutMarker>> _filter{this};
};

} // namespace Client
