#pragma once

#include "game/components/car.hpp"

#include <vector>

namespace Client {

struct FlamethrowerProvider {
    std::vector<Ref<Transform>> FlamethrowerShootPoints;
    Ref<SceneObject> Flamethrower; ///< The cone of fire lies around its forward axis.
    Ref<ParticleSystem> FlameVfx;

    Transform& GetShootPoint() const { return ChooseShootPoint(FlamethrowerShootPoints); }

    FIELDS(FlamethrowerShootPoints, Flamethrower, FlameVfx)
};
using FlamethrowerMonoProvider = MonoProvider<FlamethrowerProvider>;

struct RocketLauncherProvider {
    std::vector<Ref<Transform>> RocketLauncherShootPoints;
    Ref<SceneObject> RocketLauncher;
    Ref<ParticleSystem> RocketLaunchVfx;

    Transform& GetShootPoint() const { return ChooseShootPoint(RocketLauncherShootPoints); }

    FIELDS(RocketLauncherShootPoints, RocketLauncher, RocketLaunchVfx)
};
using RocketLauncherMonoProvider = MonoProvider<RocketLauncherProvider>;

struct BulletProvider {
    Ref<SceneObject> SuperShotVfx;

    FIELDS(SuperShotVfx)
};
using BulletMonoProvider = MonoProvider<BulletProvider>;

struct RocketProvider {};
using RocketMonoProvider = MonoProvider<RocketProvider>;

struct ExplosionSourceProvider {};
using ExplosionSourceMonoProvider = MonoProvider<ExplosionSourceProvider>;

/// A trigger on the car that hurts whatever enters it.
struct DamageObjectProvider {};
using DamageObjectMonoProvider = MonoProvider<DamageObjectProvider>;

struct RotateObjectProvider {};
using RotateObjectMonoProvider = MonoProvider<RotateObjectProvider>;

/// On the car, what its weapons work on; on a projectile, what it flies to.
struct MyTarget {
    Entity Value;
};

/// Whose stats a projectile hits with, or whom a skill works on.
struct Owner {
    Entity Value;
};

/// A zombie's score as a target; the lowest wins. It is not forgotten when the zombie leaves the range.
struct DistanceToPlayer {
    float Value = 0.0f;
};

struct AttackRequest {};
struct ExplosionRequest {};

} // namespace Client
