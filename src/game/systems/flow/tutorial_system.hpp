#pragma once

#include "engine/ecs/filter.hpp"
#include "game/components/tutorial.hpp"
#include "game/data/shared_data.hpp"
#include "game/services/ui_provider.hpp"

namespace Client {

class UiRoot;

/// Runs one tutorial step at a time: shows its overlay, and lifts its button above that until it is pressed. The
/// overlay blocks everything else, so no step is left standing whose button cannot be pressed.
class TutorialSystem final : public System {
public:
    void Run() override;

private:
    /// Null while no module's screens are ready.
    UiRoot* ReadyRoot() const;

    bool MayStart(TutorialStep step) const;
    void Start(TutorialStep step);
    void Complete(TutorialStep step);
    void CompleteUiTutorial();
    void CheckTutorialStates();

    /// Takes the step's overlay and hands away, and puts its buttons back.
    void Withdraw(TutorialStep step);
    bool IsArmed(TutorialStep step) const;

    void FreeThePlayerIfStuck();
    bool IsSkillButtonUsable() const;
    void ReleaseFrozenRide() const;

    Injected<SharedData> _data{this};
    Injected<UiProvider> _ui{this};
    Filter<TutorialProvider> _tutorialFilter{this};
    Filter<TutorialProvider, ArmedMarker> _armedFilter{this};
    Filter<StartTutorialRequest> _startFilter{this};
    Filter<CompleteTutorialRequest> _completeFilter{this};
};

} // namespace Client
