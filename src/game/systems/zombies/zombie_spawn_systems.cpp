/*
 * Brings a level's listed zombies onto the road as the car advances, then makes each placed zombie
 * ready to act. SpawnEnemiesSystem gives every list entry an even slot along the level and
 * scatters its copies once the slot comes near. EnemyInitSystem adds look, stats and a first state
 * to a zombie, and marks it last. RuntimeData's SpawnedOnProgress is both the number of entries
 * used and the index of the next.
 */
#include "game/systems/zombies/zombie_spawn_systems.hpp"

#include "engine/core/random.hpp"
#include "game/components/road_events.hpp"
#include "game/components/world_ui.hpp"
#include "game/data/animations.hpp"
#include "game/systems/zombies/zombie_placing.hpp"
#include "game/utility/animation_tools.hpp"

namespace Client {

void SpawnEnemiesSystem::Run() {
    const BalanceData& balance = *_data->BalanceData;
    RuntimeData& run = *_data->RuntimeData;
    for (auto [entity, level, zombies] : _levelFilter) {
        // Also covers an empty list, since 0 >= 0 leaves before the division by the amount below.
        if (run.SpawnedOnProgress >= zombies.AllEnemiesAmount) {
            return;
        }
        const Spline& road = level.Path->Spline;
        const float end = _data->RideLevel().LevelEndValue;
        const float start = balance.LevelStart / road.Length();
        // With a start of 0.1, an end of 0.9 and 8 entries, the slots lie 0.1 apart: entry 0 at
        // 0.1, entry 3 at 0.4 and the last at 0.8.
        const float slot = start + (end - start) / static_cast<float>(zombies.AllEnemiesAmount) *
                                       static_cast<float>(run.SpawnedOnProgress);
        const float lookAhead = end * (road.Length() - balance.LevelStart) * balance.SpawnDensity;
        // Progress is scaled to the level's end first: 0.5 with an end of 0.9 counts as 0.45, so a
        // look-ahead of 0.1 makes slots up to 0.55 due.
        if (slot - end * run.LevelProgress <= lookAhead) {
            ScatterZombies(*_templateFactory, balance, zombies.EnemiesForSpawn.at(run.SpawnedOnProgress),
                           road.PositionAt(start + slot), ObjectOf(entity));
            // One entry is used per run, so when several slots are due they are worked off over
            // the following runs.
            ++run.SpawnedOnProgress;
        }
    }
}

void EnemyInitSystem::Run() {
    for (auto [zombie, character, kind] : _filter) {
        Animator& animator = Dress(zombie, character, *kind.Value);
        zombie.Set(Stats::From(kind.Value->Stats));
        // A boss starts idle whatever the roll.
        if (Random::Value() >= _data->BalanceData->WalkingEnemyPercent && !zombie.Has<BossTag>()) {
            animator.SetTrigger(Animations::IsWalking);
            StartWandering(zombie, character);
        } else {
            animator.SetTrigger(Animations::IsIdle);
        }
        // The behaviour systems pick a zombie up by InitedMarker and read its stats and animator,
        // so those must be set before it.
        zombie.Add<InitedMarker, UpdateStateCanvasRequest>();
    }
}

Animator& EnemyInitSystem::Dress(Entity zombie, CharacterProvider& character, const EnemyData& kind) {
    constexpr float kSizeSpread = 0.05f;
    constexpr int kVariantsOfEachClip = 3;

    SceneObject& view = *character.View;
    const int choice = Random::Range(0, static_cast<int>(kind.ViewTemplates.size()));
    const SceneObject& look =
        _templateFactory->SpawnGo(kind.ViewTemplates.at(choice), view.Position(), ObjectOf(zombie).Rotation(), &view);
    // Each view template must contain an Animator and a HipsTag; both are used below without a
    // check.
    const Ref<Animator> animator = look.FindInChildren<Animator>();
    const Ref<HipsTag> hips = look.FindInChildren<HipsTag>();
    zombie.Set(AnimatorProvider{animator}).Set(ViewNum{choice});

    // HipsPoint has to be set before the next two lines, which hang the fire effect on it so that
    // it follows the body.
    character.HipsPoint = &hips->Owner();
    character.InFireVfx->SetParent(&*character.HipsPoint);
    character.InFireVfx->SetPosition(character.HipsPoint->Position());
    // The look already hangs under the view and is scaled with it. A size of 1.2 gives a factor
    // between 1.15 and 1.25.
    view.SetLocalScale(view.LocalScale() * (kind.Size + Random::Range(-kSizeSpread, kSizeSpread)));

    for (const AnimatorParameter variant :
         {Animations::IdleIdx, Animations::RunIdx, Animations::WalkIdx, Animations::DeathIdx, Animations::AttackIdx}) {
        Utility::Animation::SetAnimationBlend(*animator, variant, kVariantsOfEachClip);
    }
    return *animator;
}

// The goal is detached before it is moved, because a point that hung from the zombie would move
// along with it. EnemyWalkingSystem then leads the zombie there.
void EnemyInitSystem::StartWandering(Entity zombie, const CharacterProvider& character) const {
    SceneObject& goal = character.MovePoint->AsObject();
    goal.SetParent(nullptr); // It stays in the ride's scene, and goes with that.
    goal.SetPosition(WithHeight(goal.Position() + Random::OnUnitSphere() * _data->BalanceData->EnemyWalkRadius, 0.0f));
    zombie.Add<WalkingState>();
}

} // namespace Client
