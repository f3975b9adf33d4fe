/*
 * Keeps one tutorial step standing at a time, with CurrentTutorialStep as the shared record of
 * which one it is. Run takes start requests first, then completions, then checks whether the
 * standing step has become impossible to finish. Start marks the step's targets with ArmedMarker
 * and changes their hands, canvases and buttons; Withdraw finds them again by that marker and
 * undoes those changes. Complete withdraws the step, records it as done and may queue the
 * following one as a new request.
 */
#include "game/systems/flow/tutorial_system.hpp"

#include "engine/core/time.hpp"
#include "game/screens/game_ui.hpp"
#include "game/screens/main_menu_ui.hpp"
#include "game/screens/ride/game_screen.hpp"

#include <optional>

namespace Client {
namespace {

constexpr int kAboveEverything = 1000;

// Names the upgrade a step waits for the player to buy. An empty result means the step does not
// depend on a purchase, and FreeThePlayerIfStuck then skips the price and mission checks.
std::optional<UpgradeType> PurchaseOf(TutorialStep step) {
    switch (step) {
    case TutorialStep::BuyFlamethrower: return UpgradeType::Flamethrower;
    case TutorialStep::UpgradeAttack: return UpgradeType::Attack;
    default: return std::nullopt;
    }
}

} // namespace

void TutorialSystem::Run() {
    // Requests stay on their entities until a root is ready, so they are delayed and not lost.
    // Start also relies on this check, because it uses ReadyRoot() without testing for null.
    if (!ReadyRoot()) {
        return;
    }
    for (auto [entity, request] : _startFilter) {
        if (MayStart(request.TutorialStep)) {
            Start(request.TutorialStep);
        }
        // Removed whether or not the step was started: a refused request is dropped, and the step
        // has to be asked for again.
        entity.Remove<StartTutorialRequest>();
    }
    for (auto [entity, request] : _completeFilter) {
        Complete(request.TutorialStep);
        entity.Remove<CompleteTutorialRequest>();
    }
    FreeThePlayerIfStuck();
}

UiRoot* TutorialSystem::ReadyRoot() const {
    // The ride's UI takes precedence, and the main menu's is considered only when there is no
    // GameUI.
    UiRoot* root = _ui->GameUI() ? static_cast<UiRoot*>(_ui->GameUI().Get()) : _ui->MainMenuUI().Get();
    return root && root->Initialized() ? root : nullptr;
}

// Find yields null for a step without an entry in the player's states, so an unknown step is
// refused just like a finished one. GoToMission is also held back while a garage step is
// unfinished.
bool TutorialSystem::MayStart(TutorialStep step) const {
    const PlayerData& player = *_data->PlayerData;
    const bool* isDone = player.TutrorialStates.Find(step);
    const bool isTooEarly = step == TutorialStep::GoToMission && player.FirstUnfinishedGarageStep();
    return isDone && !*isDone && !IsArmed(step) && !isTooEarly;
}

void TutorialSystem::Start(TutorialStep step) {
    // The new step is recorded before the old one is withdrawn. The old one is not marked as done,
    // so it can be started again later.
    Withdraw(std::exchange(_data->PlayerData->CurrentTutorialStep, step));
    ReadyRoot()->ShowTutorialScreen(step);
    for (auto [entity, target] : _tutorialFilter) {
        if (target.TutorialStep != step) {
            continue;
        }
        entity.Add<ArmedMarker>();
        if (target.TutorialHand) {
            target.TutorialHand->SetActive(true);
        }
        if (target.IsUiTutorial) {
            // The old order is kept in the target for Withdraw to put back. A canvas at order 2
            // goes to 1000 while the step stands and returns to 2 afterwards.
            target.SavedSortingOrder = std::exchange(target.UiElementCanvas->SortingOrder, kAboveEverything);
            target.UiElementCanvas->OverrideSorting = true;
            target.Button->ClickEvent.Add(this, &TutorialSystem::CompleteUiTutorial);
        }
    }
}

void TutorialSystem::Withdraw(TutorialStep step) {
    if (UiRoot* root = ReadyRoot()) {
        root->HideTutorialScreen(step);
    }
    // Withdraw is also called for steps that are not standing, such as the previous step after it
    // was completed. Without this flag, such a call for SkillUse would set the time scale again.
    bool wasArmed = false;
    for (auto [entity, target] : _armedFilter) {
        if (target.TutorialStep != step) {
            continue;
        }
        wasArmed = true;
        if (target.TutorialHand) {
            target.TutorialHand->SetActive(false);
        }
        if (target.IsUiTutorial) {
            target.UiElementCanvas->OverrideSorting = false;
            target.UiElementCanvas->SortingOrder = target.SavedSortingOrder;
            target.Button->ClickEvent.Remove(this, &TutorialSystem::CompleteUiTutorial);
        }
        entity.Remove<ArmedMarker>();
    }
    // The skill's step holds the ride still for as long as it stands, however it ends: the skill used, the step
    // completed by other means, or given up because the button went away.
    if (step == TutorialStep::SkillUse && wasArmed) {
        ReleaseFrozenRide();
    }
}

bool TutorialSystem::IsArmed(TutorialStep step) const {
    for (auto [entity, target] : _armedFilter) {
        if (target.TutorialStep == step) {
            return true;
        }
    }
    return false;
}

// The targets are put back before the step is recorded and its successor queued, so nothing of
// this step is left armed when the next one starts.
void TutorialSystem::Complete(TutorialStep step) {
    Withdraw(step);
    _data->PlayerData->TutrorialStates.Set(step, true);
    CheckTutorialStates();
}

void TutorialSystem::CompleteUiTutorial() {
    Complete(_data->PlayerData->CurrentTutorialStep);
}

// The successor goes through a request, so MayStart still decides about it. When Complete is
// called from Run, the start loop is already over, and the request waits for a later frame.
void TutorialSystem::CheckTutorialStates() {
    const TutorialStep step = _data->PlayerData->CurrentTutorialStep;
    if (_data->PlayerData->TutrorialStates[step] && _data->StaticData->TutorDependenceByStep[step]) {
        // The successor is the next enumerator by number, so the order of TutorialStep decides the
        // chain.
        World().NewEntity().Set(StartTutorialRequest{static_cast<TutorialStep>(static_cast<int>(step) + 1)});
    }
}

// The two cases end differently. A purchase that cannot be made, or is still locked behind a
// mission, counts as completed and lets the chain go on. An unusable skill button only withdraws
// the step, which stays undone and can be started again.
void TutorialSystem::FreeThePlayerIfStuck() {
    const TutorialStep step = _data->PlayerData->CurrentTutorialStep;
    if (!IsArmed(step)) {
        return;
    }
    if (const std::optional<UpgradeType> purchase = PurchaseOf(step)) {
        const UpgradeData& upgrade = _data->Upgrade(*purchase);
        if (!upgrade.CanBuyIt() || (upgrade.IsOpenByMission && !upgrade.IsOpenedByMission())) {
            Complete(step);
        }
    } else if (step == TutorialStep::SkillUse && !IsSkillButtonUsable()) {
        Withdraw(step); // The energy refill asks again when the button is back.
    }
}

bool TutorialSystem::IsSkillButtonUsable() const {
    // Any state other than Ride counts as unusable, so a standing SkillUse step is withdrawn when
    // the game leaves that state. GameUI is tested before it is used.
    return _data->RuntimeData->CurrentGameStateType == GameStateType::Ride && _ui->GameUI() &&
           _ui->GameUI()->GameScreen->IsSkillUsable(UpgradeType::SpeedUpMachineGun);
}

/// The pause screen, a dialog and the loot question freeze time too, and let it run again themselves.
void TutorialSystem::ReleaseFrozenRide() const {
    if (_data->RuntimeData->CurrentGameStateType == GameStateType::Ride && _ui->GameUI() &&
        _ui->GameUI()->GameScreen->IsScreenShow()) {
        Time::SetScale(1.0f);
    }
}

} // namespace Client
