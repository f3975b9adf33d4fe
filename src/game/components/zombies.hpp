#pragma once

#include "engine/animation/animator.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/outline.hpp"
#include "game/bridge/mono_provider.hpp"
#include "game/data/level_data.hpp"

#include <vector>

namespace Client {

/// Whatever weapons may hit: zombies and road stops.
struct EnemyTagProvider {};
using EnemyTagMonoProvider = MonoProvider<EnemyTagProvider>;

/// A zombie or a boss.
struct CharacterProvider {
    Ref<SceneObject> View; ///< The look is placed below it. It turns; the body does not.
    Ref<Engine::Collider> Collider;
    Ref<Engine::Collider> DeathCollider;
    Ref<SceneObject> InFireVfx;
    Ref<Transform> ShootPoint;
    Ref<Transform> MovePoint; ///< Where it wanders to.
    Ref<Transform> HitPoint;  ///< Where sparks fly when it strikes the car.
    Ref<Transform> HipsPoint;
    Ref<Engine::Outline> Outline;
    Ref<SceneObject> AttackStateGo;

    FIELDS(View, Collider, DeathCollider, InFireVfx, ShootPoint, MovePoint, HitPoint, HipsPoint, Outline, AttackStateGo)
};
using CharacterMonoProvider = MonoProvider<CharacterProvider>;

/// Marks the hips in a zombie's look.
class HipsTag final : public Component {};

struct AnimatorProvider {
    Ref<Animator> Value;

    FIELDS(Value)
};

class AnimatorMonoProvider final : public MonoProvider<AnimatorProvider> {
    void OnEnable() override {
        if (!Value.Value) {
            Value.Value = animator;
        }
    }

    Ref<Animator> animator;

    FIELDS_AFTER(MonoProvider<AnimatorProvider>, animator)
};

struct EnemyDataComponent {
    Asset<EnemyData> Value;
};

struct EnemyDataWithSpawnTime {
    Asset<Data::EnemyData> EnemyData;
    float TimeToSpawn = 0.0f;
};

/// The zombies that a level, a stop or a loot spot has to place.
struct EnemySpawnDataComponent {
    std::vector<Asset<EnemyData>> EnemiesForSpawn;
    std::vector<EnemyDataWithSpawnTime> EnemiesForSpawnWithTimer;
    int AllEnemiesAmount = 0;
};

/// Which of its kind's looks the zombie has.
struct ViewNum {
    int Value = 0;
};

struct WalkingState {};

/// It has noticed the car, and chases it from now on.
struct DetectionState {};

/// Its death pays nothing and counts for no task.
struct NotHaveLootMarker {};

} // namespace Client
