#pragma once

#include "engine/ecs/filter.hpp"
#include "game/components/zombies.hpp"
#include "game/dormant/components/characters.hpp"

namespace Client {

/// Puts characters into one state, in place of any of the five that exclude each other. Being dead is not one of those.
template <class State>
class CharacterStateSystem final : public System {
public:
    void Run() override {
        for (const Entity entity : _requestFilter) {
            entity.Remove<CurrentCharacterState<IdleState>, CurrentCharacterState<GangLeadState>,
                          CurrentCharacterState<UseInteractionState>, CurrentCharacterState<DrivingState>,
                          CurrentCharacterState<ShootingState>>();
            entity.Add<CurrentCharacterState<State>>();
            entity.Remove<SetCharacterStateRequest<State>>();
        }
    }

private:
    Filter<SetCharacterStateRequest<State>> _requestFilter{this};
};

/// Passes requests on to animators. Triggers are fired last, so resetting and firing one in the same frame fires it.
class AnimationSystem final : public System {
public:
    void Run() override;

private:
    Filter<AnimatorProvider, SetAnimationRequest> _filter{this};
    Filter<AnimatorProvider, SetAnimationNumRequest> _numFilter{this};
    Filter<AnimatorProvider, SetAnimationBoolRequest> _boolFilter{this};
    Filter<AnimatorProvider, SetAnimationSpeedRequest> _setSpeedFilter{this};
    Filter<AnimatorProvider, ResetAnimationTriggerRequest> _resetTriggetFilter{this};
};

/// Keeps a character's bones out of the simulation until it is asked to fall.
class RagdollSystem final : public System {
public:
    void Run() override;

private:
    Filter<RagdollProvider, Without<InitedRagdollMarker>> _ragdollFilter{this};
    Filter<RagdollProvider, InitedRagdollMarker, EnableRagdollRequest> _requestFilter{this};
};

/// Shows one of a character's skins, once.
class SkinViewSystem final : public System {
public:
    void Run() override;

private:
    Filter<SkinViewProvider, Without<SkinSelectedMarker>> _filter{this};
};

} // namespace Client
