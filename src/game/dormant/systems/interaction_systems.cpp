/*
 * Carries an interaction through its cycle by adding and removing components, so that what one
 * system leaves behind selects the entity for the next. Starting swaps the ready mark for a timer,
 * and the end of that timer brings the done marker. The done marker frees the user and, once the
 * reload timer is over too, gives way to the ready mark. An interruption leaves this path early by
 * taking away both user and timer.
 */
#include "game/dormant/systems/interaction_systems.hpp"

#include "engine/core/text_format.hpp"
#include "game/components/car.hpp"
#include "game/components/driving.hpp"
#include "game/dormant/components/characters.hpp"

namespace Client {
namespace {

SceneObject& ViewOf(Entity interaction) {
    return *interaction.Get<InteractionViewProvider>().InteractionViewSceneObject;
}

} // namespace

void InteractionInitSystem::Run() {
    for (auto [entity, interaction] : _filter) {
        entity.Add<ReadyToInteract, InitedMarker>();
    }
}

void TemplateInteractionProcessSystem::Run() {
    constexpr int kUserLevel = 0;
    for (auto [entity, interaction, user] : _interactProcessFilter) {
        const int neededLevel = entity.Get<EntityLevelProvider>().Level;
        const bool isAllowed = neededLevel <= kUserLevel;
        const ShowLevelForInteractionRequest request{entity.Get<EntityLevelViewProvider>(),
                                                     user.Value.Get<EntityLevelViewProvider>(), neededLevel, kUserLevel,
                                                     isAllowed};
        // The request goes out whether or not the user is allowed, and carries the outcome with
        // both levels.
        World().NewEntity().Set(request);
        if (isAllowed) {
            Start(entity, user.Value);
        } else {
            entity.Remove<InUseMarker>();
        }
    }
    for (auto [entity, interaction, user] : _doneInteractFilter) {
        ViewOf(entity).SetActive(false);
        interaction.Trigger->SetActive(false);
        entity.Add<InteractionDoneMarker>();
    }
}

void TemplateInteractionProcessSystem::Start(Entity interaction, Entity user) {
    constexpr float kViewTilt = 30.0f;
    if (interaction.Has<CurrentCharacterState<MovingState>>()) {
        interaction.Add<StopMovingRequest>();
    }
    ObjectOf(interaction).LookAt(PositionOf(user));
    user.Add<InAnimationProcessMarker>();
    // The timer takes the interaction out of the filter that led here, so one taking starts one
    // countdown.
    interaction.Set(Timer<TimerInteraction>{interaction.Get<InteractionProvider>().InteractionTime});
    interaction.Remove<ReadyToInteract>();
    ViewOf(interaction).SetActive(true);
    // The rotation is set outright after the turn towards the user, so the view has the same tilt
    // whichever way the interaction faces.
    ViewOf(interaction).SetRotation(AngleAxis(kViewTilt, kRight));
}

void InteractionUpdateViewSystem::Run() {
    for (auto [entity, interaction, view, timer] : _filter) {
        const float seconds = interaction.InteractionTime;
        // The timer holds the seconds left: with 1 of 4 remaining, progress is 1 - 1/4 = 0.75,
        // shown as 75 percent. A duration of zero counts as complete, which avoids dividing by it.
        const float progress = seconds > 0.0f ? 1.0f - timer.Value / seconds : 1.0f;
        view.ProgressImage->FillAmount = progress;
        view.ProgressPercentText->SetText(FormatText("{0: 0.0}%", progress * 100.0f));
    }
}

void InteractionDoneSystem::Run() {
    for (auto [entity, interaction, user] : _filter) {
        user.Value.Remove<InInteraction, InAnimationProcessMarker>();
        // The done marker stays, because the reload system still selects by it.
        entity.Remove<InteractionUser, InUseMarker>();
    }
}

void InteractionReloadSystem::Run() {
    for (auto [entity, interaction] : _filter) {
        interaction.Trigger->SetActive(true);
        entity.Add<ReadyToInteract>().Remove<InteractionDoneMarker>();
    }
}

void PlayerInterruptInteractionProcessesSystem::Run() {
    for (const Entity request : _requestFilter) {
        for (auto [entity, interaction, user, timer] : _processesFilter) {
            // One request stops the interactions whose user is the player; those of other users
            // run on.
            if (user.Value.Has<PlayerTagProvider>()) {
                user.Value.Remove<InAnimationProcessMarker>();
                entity.Remove<InUseMarker, InteractionUser, Timer<TimerInteraction>>();
            }
        }
        request.Remove<InterruptInteractionProcessEvent>();
    }
}

} // namespace Client
