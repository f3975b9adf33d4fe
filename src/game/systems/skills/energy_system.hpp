#pragma once

#include "engine/async/cancellation.hpp"
#include "engine/async/task.hpp"
#include "engine/ecs/filter.hpp"
#include "game/components/car.hpp"
#include "game/components/skills.hpp"
#include "game/data/shared_data.hpp"
#include "game/services/ui_provider.hpp"

namespace Client {

/// Adds one point of energy after another while a ride lasts. The car's energy stat is the points per second.
class EnergySystem final : public System {
public:
    void Run() override;

private:
    Task<> Earn(CancellationToken token);
    void AddPoint();
    bool IsTimeToTeachTheSkill() const;

    Injected<SharedData> _data{this};
    Injected<UiProvider> _ui{this};
    Filter<StartEarnEnergyRequest> _requestFilter{this};
    Filter<StopEarnEnergyRequest> _stopRequestFilter{this};
    Filter<PlayerTagProvider> _carFilter{this};
    float _earns = 0.0f;
    float _earnOneEnergyTime = 0.0f;
    CancellationSource _earnCancellationTokenSource;
};

} // namespace Client
