#pragma once

#include "engine/ecs/filter.hpp"
#include "game/components/motion.hpp"
#include "game/components/weapons.hpp"
#include "game/data/shared_data.hpp"

namespace Client {

/// Flies bullets and rockets. The step is per frame, whatever the frame's length, but none is made while time stands
/// still.
class TransformMovingSystem final : public System {
public:
    void Run() override;

private:
    Filter<TransformMoving> _movingFilter{this};
};

/// Spins the saws.
class RotationObjectsSystem final : public System {
public:
    void Run() override;

private:
    Injected<SharedData> _data{this};
    Filter<RotateObjectProvider, SceneObjectProvider> _filter{this};
};

class VelocityMovingSystem final : public System {
public:
    void Run() override;

private:
    Filter<VelocityMoving> _movingFilter{this};
};

/// Throws a body up and along a direction.
class DirectionalLaunchSystem final : public System {
public:
    void Run() override;

private:
    Filter<RigidbodyProvider, DirectionalLaunchRequest> _filter{this};
};

class PhysicForceAddSystem final : public System {
public:
    void Run() override;

private:
    Filter<AddForce, RigidbodyProvider> _filter{this};
};

} // namespace Client
