#pragma once

#include "engine/physics/rigidbody.hpp"
#include "game/bridge/mono_provider.hpp"

namespace Client {

struct RigidbodyProvider {
    Ref<Rigidbody> Value;

    FIELDS(Value)
};
using RigidbodyMonoProvider = MonoProvider<RigidbodyProvider>;

/// Moves the entity's object in a straight line.
struct TransformMoving {
    Vec3 Target;
    float Speed = 0.0f; ///< Units per frame.
    float Accuracy = 0.0f;
};

/// Pushes the entity's body towards a moving goal.
struct VelocityMoving {
    Ref<Transform> Target;
    float Speed = 0.0f; ///< Added to the velocity each second.
    float Accuracy = 0.0f;
    Vec3 Offset;
};

struct MovingCompleteEvent {};

struct DirectionalLaunchRequest {
    Vec3 LaunchPosition;
    Vec2 Force; ///< The least and the most that the direction is multiplied by.
    Vec3 Direction;
};

struct AddForce {
    Vec3 Direction;
    Engine::ForceMode ForceMode{};
};

struct AddExplosionForce {
    Vec3 Point;
    float Radius = 0.0f;
    float Power = 0.0f;
};

struct LandingCheckRequest {};

struct RaycastEvent {
    Ref<Engine::SceneObject> SceneObject;
    Vec3 HitPoint;
};

} // namespace Client
