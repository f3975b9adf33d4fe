#pragma once

#include "engine/ecs/filter.hpp"
#include "game/components/markers.hpp"
#include "game/dormant/components/interactions.hpp"
#include "game/dormant/components/paths.hpp"

namespace Client {

// An interaction is ready, taken, running, done, and after its reload ready again. These systems need a `TimerSystem`
// for `TimerInteraction` and one for `TimerReloadInteraction`.

class InteractionInitSystem final : public System {
public:
    void Run() override;

private:
    Filter<InteractionProvider, Without<InitedMarker>> _filter{this};
};

/// Starts the countdown of an interaction that has been taken, and marks it done when that has run out. Every user
/// counts as level 0, so an interaction that needs more is refused.
class TemplateInteractionProcessSystem final : public System {
public:
    void Run() override;

private:
    static void Start(Entity interaction, Entity user);

    Filter<InteractionProvider, InteractionUser, TimerDoneEvent<TimerInteraction>> _doneInteractFilter{this};

    /// One whose timer has just run out has no timer either, and must not start again.
    Filter<InteractionProvider, InteractionUser,
           Without<Timer<TimerInteraction>, TimerDoneEvent<TimerInteraction>, InteractionDoneMarker>>
        _interactProcessFilter{this};
};

class InteractionUpdateViewSystem final : public System {
public:
    void Run() override;

private:
    Filter<InteractionProvider, InteractionViewProvider, InUseMarker, Timer<TimerInteraction>> _filter{this};
};

/// Lets the user go.
class InteractionDoneSystem final : public System {
public:
    void Run() override;

private:
    Filter<InteractionProvider, InteractionUser, InteractionDoneMarker> _filter{this};
};

class InteractionReloadSystem final : public System {
public:
    void Run() override;

private:
    Filter<InteractionProvider, InteractionDoneMarker, TimerDoneEvent<TimerReloadInteraction>> _filter{this};
};

/// Pays nothing: no interaction has a reward.
class InteractionRewardSystem final : public System {
    Filter<InteractionDoneEvent> _filter{this};
};

/// Cancels the player's running interactions. Their views stay as they are, and they are not made ready again.
class PlayerInterruptInteractionProcessesSystem final : public System {
public:
    void Run() override;

private:
    Filter<InterruptInteractionProcessEvent> _requestFilter{this};
    Filter<InteractionProvider, InteractionUser, Timer<TimerInteraction>> _processesFilter{this};
};

} // namespace Client
