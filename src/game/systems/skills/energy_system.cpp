/*
 * Resets the energy on a start request and then earns it point by point in a routine that runs
 * beside the frame loop until its token is cancelled. Run sets the pace, Earn waits out each
 * interval, and AddPoint books the point, shows it and may open the skill tutorial. The running
 * total lives in the shared RuntimeData.
 */
#include "game/systems/skills/energy_system.hpp"

#include "engine/async/scheduler.hpp"
#include "engine/core/time.hpp"
#include "game/components/tutorial.hpp"
#include "game/screens/game_ui.hpp"
#include "game/screens/ride/game_screen.hpp"

namespace Client {

void EnergySystem::Run() {
    for (const Entity request : _requestFilter) {
        RuntimeData& run = *_data->RuntimeData;
        run.Energy = run.StartingEnergy();
        if (const Ref<GameUI>& ui = _ui->GameUI()) {
            ui->GameScreen->UpdateEnergy(run.Energy);
        }
        if (!_carFilter.IsEmpty()) {
            // The pace is read here only, so a change to the stat counts from the next start
            // request. A stat of 4 gives one point every 0.25 seconds.
            _earns = _carFilter.First().Get<Stats>()[StatType::Energy].Value;
            _earnOneEnergyTime = 1.0f / _earns;
        }
        // The earlier routine has to end before the new one starts, or two loops would earn side
        // by side.
        _earnCancellationTokenSource.Cancel();
        StartRoutine(*this, Earn(_earnCancellationTokenSource.Token()));
        request.Remove<StartEarnEnergyRequest>();
    }
    // Handled after the starts, so a stop that meets a start in the same run wins.
    for (const Entity request : _stopRequestFilter) {
        _earnCancellationTokenSource.Cancel();
        request.Remove<StopEarnEnergyRequest>();
    }
}

Task<> EnergySystem::Earn(CancellationToken token) {
    while (!token.IsCancelled()) {
        if (const Ref<GameUI>& ui = _ui->GameUI()) {
            ui->GameScreen->EnergyBarFill(_earnOneEnergyTime, _earns);
        }
        const bool hasRefilled = co_await Wait::Seconds(_earnOneEnergyTime, token);
        // A wait that was cut short earns nothing. Without a car the point is skipped, but the
        // loop goes on.
        if (hasRefilled && !_carFilter.IsEmpty()) {
            AddPoint();
        }
    }
}

void EnergySystem::AddPoint() {
    const float energy = _data->RuntimeData->Energy += 1.0f;
    if (const Ref<GameUI>& ui = _ui->GameUI()) {
        ui->GameScreen->UpdateEnergy(energy);
    }
    if (IsTimeToTeachTheSkill()) {
        World().NewEntity().Set(StartTutorialRequest{TutorialStep::SkillUse});
        Time::SetScale(0.0f);
    }
}

/// Only a tap on the skill's button lets time run again, so that button must be there to be tapped.
bool EnergySystem::IsTimeToTeachTheSkill() const {
    constexpr UpgradeType kFirstSkill = UpgradeType::SpeedUpMachineGun;
    const RuntimeData& run = *_data->RuntimeData;
    // The price is the one for level 1, whatever level the upgrade has. The check for the UI must
    // stay ahead of the call that goes through it.
    return !_data->PlayerData->TutrorialStates[TutorialStep::SkillUse] &&
           _data->Upgrade(kFirstSkill).SkillUseEnergy.GetValueByLevel(1) <= run.Energy &&
           run.CurrentGameStateType == GameStateType::Ride && _ui->GameUI() &&
           _ui->GameUI()->GameScreen->IsSkillUsable(kFirstSkill);
}

} // namespace Client
