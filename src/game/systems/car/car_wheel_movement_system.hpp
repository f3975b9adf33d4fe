#pragma once

#include "engine/ecs/filter.hpp"
#include "game/components/car.hpp"
#include "game/components/driving.hpp"
#include "game/components/markers.hpp"
#include "game/data/shared_data.hpp"

namespace Client {

/// Drives the car after its target by torque, brakes and steering alone. Runs in the physics step.
class CarWheelMovementSystem final : public System {
public:
    void Run() override;

private:
    Injected<SharedData> _data{this};
    Filter<PlayerTagProvider, InitedMarker, CarProvider, Stats> _filter{this};
    Filter<CarTargetTagProvider> _targetFilter{this};
};

} // namespace Client
