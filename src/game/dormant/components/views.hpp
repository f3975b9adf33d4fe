#pragma once

#include "engine/render/particle_system.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "game/bridge/mono_provider.hpp"

#include <string>
#include <vector>

namespace Client {

struct NavigationArrowProvider {
    Ref<SceneObject> ArrowSceneObject;
    Ref<Transform> ToPoint;

    FIELDS(ArrowSceneObject, ToPoint)
};
using NavigationArrowMonoProvider = MonoProvider<NavigationArrowProvider>;

struct EnableNavigationArrowRequest {
    Ref<Transform> Point;
};

struct DisableNavigationArrowRequest {};

/// Leans and squashes a body after a weight that swings about it on a spring.
struct CartoonSpringProvider {
    Ref<Transform> SpringTransform; ///< The weight.
    Ref<Transform> ObjectTransform; ///< Its origin is where the weight rests.
    Ref<Transform> ObjectBody;
    bool IsRotate = false;
    bool IsScale = false;
    Vec3 ScaleDown; ///< With the weight 1 / `ScaleCoef` below its rest.
    Vec3 ScaleUp;   ///< With the weight as far above.
    float ScaleCoef = 0.0f;
    float RotationCoef = 0.0f; ///< Degrees for each unit that the weight is off to a side.

    FIELDS(SpringTransform, ObjectTransform, ObjectBody, IsRotate, IsScale, ScaleDown, ScaleUp, ScaleCoef, RotationCoef)
};
using CartoonSpringMonoProvider = MonoProvider<CartoonSpringProvider>;

struct CartoonBehaviorInitedMarker {};

struct CarAcceleration {
    float Value = 0.0f;
};

// The following reach their entities, but no system reads them.

struct EarnInfoTagProvider {};
using EarnInfoTagMonoProvider = MonoProvider<EarnInfoTagProvider>;

struct WorldTextProvider {
    Ref<Label> Value;

    FIELDS(Value)
};
using WorldTextMonoProvider = MonoProvider<WorldTextProvider>;

struct HealthViewProvider {
    Ref<SceneObject> HealthViewPanel;
    Ref<Image> HealthBarImage;

    FIELDS(HealthViewPanel, HealthBarImage)
};
using HealthViewMonoProvider = MonoProvider<HealthViewProvider>;

struct ParticleSystemWithName {
    std::string ParticleSystemName;
    Ref<Engine::ParticleSystem> ParticleSystem;

    FIELDS(ParticleSystemName, ParticleSystem)
};

struct ParticleSystemProvider {
    std::vector<ParticleSystemWithName> ParticleSystems;

    FIELDS(ParticleSystems)
};
using ParticleSystemsMonoProvider = MonoProvider<ParticleSystemProvider>;

} // namespace Client
