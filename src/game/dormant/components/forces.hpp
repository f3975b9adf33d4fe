#pragma once

#include "engine/physics/rigidbody.hpp"
#include "game/bridge/mono_provider.hpp"

namespace Client {

struct RaycastProvider {
    Ref<Transform> StartRaycastPoint; ///< The ray follows its forward axis.
    float RaycastLength = 0.0f;

    FIELDS(StartRaycastPoint, RaycastLength)
};
using RaycastMonoProvider = MonoProvider<RaycastProvider>;

struct LaunchRequest {
    Ref<Transform> LaunchPoint; ///< The throw follows its up axis.
    Vec2 Force;                 ///< The least and the most impulse.
    bool IsRandomDirection = false;
};

struct LandingEvent {};

struct AddForceAtPoint {
    Vec3 Direction;
    Engine::ForceMode ForceMode{}; ///< Not read: it always pushes for one step.
    Vec3 Point;
};

} // namespace Client
