/*
 * Carries out one-off work on characters: animator requests, the switch from animation to ragdoll,
 * and the choice of a skin. Requests are components that are removed once handled, while markers
 * record that a setup step is done, so neither is repeated on the next run.
 */
#include "game/dormant/systems/character_systems.hpp"

#include "engine/core/random.hpp"
#include "game/utility/animation_tools.hpp"

namespace Client {
namespace {

// At rest a bone is kinematic and its collider is a disabled trigger, so it neither falls nor
// pushes anything. Simulating reverses all four settings together.
void SetSimulated(const std::vector<Ref<Rigidbody>>& bones, bool isSimulated) {
    for (const Ref<Rigidbody>& bone : bones) {
        Collider& collider = bone->Owner().GetComponent<Collider>();
        collider.SetEnabled(isSimulated);
        collider.SetTrigger(!isSimulated);
        bone->SetKinematic(!isSimulated);
        bone->SetDetectsCollisions(isSimulated);
    }
}

} // namespace

void AnimationSystem::Run() {
    for (auto [entity, animator, request] : _boolFilter) {
        AnimationTools::SetAnimationBool(*animator.Value, request.StateAnimationName, request.State);
        entity.Remove<SetAnimationBoolRequest>();
    }
    for (auto [entity, animator, request] : _numFilter) {
        AnimationTools::SetAnimationNumber(*animator.Value, request.AnimationName, request.Number);
        entity.Remove<SetAnimationNumRequest>();
    }
    for (auto [entity, animator, request] : _resetTriggetFilter) {
        AnimationTools::ResetAnimationTrigger(*animator.Value, request.Animation);
        entity.Remove<ResetAnimationTriggerRequest>();
    }
    for (auto [entity, animator, request] : _setSpeedFilter) {
        AnimationTools::SetAnimationSpeed(*animator.Value, request.MultiplierName, request.Speed);
        entity.Remove<SetAnimationSpeedRequest>();
    }
    for (auto [entity, animator, request] : _filter) {
        AnimationTools::SetAnimation(*animator.Value, request.Animation, -1, std::nullopt);
        entity.Remove<SetAnimationRequest>();
    }
}

void RagdollSystem::Run() {
    for (auto [entity, ragdoll] : _ragdollFilter) {
        // The request loop below asks for the marker added here, so bones are put to rest before
        // they can be released.
        SetSimulated(ragdoll.BodyParts, false);
        entity.Add<InitedRagdollMarker>();
    }
    for (auto [entity, ragdoll] : _requestFilter) {
        if (ragdoll.Animator) {
            // A running animator would keep posing the bones against the physics.
            ragdoll.Animator->SetEnabled(false);
        }
        if (ragdoll.MainCollider) {
            ragdoll.MainCollider->SetEnabled(false);
        }
        if (ragdoll.MainRigidbody) {
            // The main body stops answering to forces, and the bones alone carry the fall. Each of
            // these three parts is optional.
            ragdoll.MainRigidbody->SetKinematic(true);
        }
        SetSimulated(ragdoll.BodyParts, true);
        entity.Remove<EnableRagdollRequest>();
    }
}

void SkinViewSystem::Run() {
    for (auto [entity, skins] : _filter) {
        for (const Ref<SceneObject>& view : skins.SkinViews) {
            view->SetActive(false);
        }
        if (skins.IsRandomSkin) {
            // The drawn number is stored in the component, so it tells afterwards which skin is
            // shown.
            skins.SkinViewNum = Random::Range(0, static_cast<int>(skins.SkinViews.size()));
        }
        // A number outside the list, or an empty list, throws here before the marker is added.
        skins.SkinViews.at(skins.SkinViewNum)->SetActive(true);
        entity.Add<SkinSelectedMarker>();
    }
}

} // namespace Client
