#pragma once

#include "game/bridge/mono_provider.hpp"

#include <vector>

namespace Client {

struct PathProvider {
    int Id = 0; ///< It is for movers from spawn points with this id.
    std::vector<Ref<Transform>> Value;
    bool IsLoop = false;
    bool IsPoolingInTheEnd = false;

    FIELDS(Id, Value, IsLoop, IsPoolingInTheEnd)
};
using PathMonoProvider = MonoProvider<PathProvider>;

struct PathMovementProvider {
    bool IsIdleAtPathEnd = false;

    FIELDS(IsIdleAtPathEnd)
};
using PathMovementMonoProvider = MonoProvider<PathMovementProvider>;

/// On a path or an interaction that someone has taken.
struct InUseMarker {};

struct StartMovingRequest {};
struct StopMovingRequest {};
struct TurnOffAtMovingCompleteRequest {};

struct LookingAtRequest {
    Vec3 Target;
    float Accuracy = 0.0f; ///< How far the dot product of the two rotations may stay below 1.
    float Speed = 0.0f;    ///< The share of the remaining turn that is made in each run.
};

} // namespace Client
