#pragma once

#include "engine/ecs/filter.hpp"
#include "game/components/car.hpp"
#include "game/components/driving.hpp"
#include "game/components/markers.hpp"
#include "game/components/motion.hpp"
#include "game/data/shared_data.hpp"
#include "game/dormant/components/paths.hpp"

namespace Client {

/// Drives the car by its velocity rather than by its wheels.
class CarMovementSystem final : public System {
public:
    void Run() override;

private:
    void DriveTowards(Entity car, const Vec3& goal) const;

    Injected<SharedData> _data{this};
    Filter<PlayerTagProvider, InitedMarker> _filter{this};
    Filter<CarTargetTagProvider> _targetFilter{this};
};

/// Hands each mover a free path with the id of its spawn point. It does so in every run, while there are any.
class InitPathMovementSystem final : public System {
public:
    void Run() override;

private:
    Filter<PathMovementProvider> _movementFilter{this};
    Filter<PathProvider, Without<InUseMarker>> _pathFilter{this};
};

class TurnOffAtMovingCompleteSystem final : public System {
public:
    void Run() override;

private:
    Filter<TurnOffAtMovingCompleteRequest, MovingCompleteEvent> _filter{this};
};

/// Turns an object until it faces a point. The step is per run, whatever the frame's length.
class LookingAtSystem final : public System {
public:
    void Run() override;

private:
    Filter<LookingAtRequest> _filter{this};
};

} // namespace Client
