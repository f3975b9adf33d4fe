#pragma once

#include "engine/animation/animator.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/bridge/mono_provider.hpp"

#include <string>
#include <vector>

namespace Client {

struct IdleState {};
struct GangLeadState {};
struct UseInteractionState {};
struct DrivingState {};
struct ShootingState {};

/// `State` is one of the five above, or one of the game's own such as `DeadState`.
template <class State>
struct SetCharacterStateRequest {};

template <class State>
struct CurrentCharacterState {};

struct SetAnimationRequest {
    AnimatorParameter Animation; ///< A trigger.
};

struct ResetAnimationTriggerRequest {
    AnimatorParameter Animation;
};

struct SetAnimationNumRequest {
    std::string AnimationName;
    int Number = 0;
};

struct SetAnimationBoolRequest {
    std::string StateAnimationName;
    bool State = false;
};

struct SetAnimationSpeedRequest {
    std::string MultiplierName;
    float Speed = 0.0f;
};

/// The first three may be empty.
struct RagdollProvider {
    Ref<Engine::Animator> Animator;
    Ref<Collider> MainCollider;
    Ref<Rigidbody> MainRigidbody;
    Ref<Transform> RootBone;
    std::vector<Ref<Rigidbody>> BodyParts;

    FIELDS(Animator, MainCollider, MainRigidbody, RootBone, BodyParts)
};
using RagdollMonoProvider = MonoProvider<RagdollProvider>;

struct InitedRagdollMarker {};
struct EnableRagdollRequest {};

/// A rig's bones. No system reads it.
struct TProvider {
    Ref<Transform> RootBone;
    std::vector<Ref<Rigidbody>> BodyParts;

    FIELDS(RootBone, BodyParts)
};
using TMonoProvider = MonoProvider<TProvider>;

struct SkinViewProvider {
    int SkinViewNum = 0;
    std::vector<Ref<SceneObject>> SkinViews;
    bool IsRandomSkin = false;

    FIELDS(SkinViewNum, SkinViews, IsRandomSkin)
};
using SkinViewMonoProvider = MonoProvider<SkinViewProvider>;

struct SkinSelectedMarker {};

// The state of a character that the player steers.

struct IsCharacterMove {
    bool Value = false;
};

struct IsCharacterAnimatorMove {
    bool Value = false;
};

struct IsPlayerMovementFreeze {
    bool Value = false;
};

} // namespace Client
