/*
 * Opens the level's dialogs one after another as the ride progresses. Run picks the next entry by
 * DialogSpotStep and starts ShowDialog as a routine, which freezes time, swaps the screens, waits
 * for the dialog and then puts everything back.
 */
#include "game/systems/road/dialog_spot_system.hpp"

#include "engine/async/scheduler.hpp"
#include "engine/core/time.hpp"
#include "game/components/flow.hpp"
#include "game/screens/game_ui.hpp"
#include "game/screens/ride/dialog_screen.hpp"
#include "game/screens/ride/game_screen.hpp"

namespace Client {

void SpawnDialogSpotSystem::Run() {
    RuntimeData& run = *_data->RuntimeData;
    if (run.CurrentGameStateType != GameStateType::Ride || !_ui->GameUI()) {
        return;
    }
    const std::vector<DialogsData>& dialogs = _data->RideLevel().DialogsSpots;
    if (run.DialogSpotStep >= std::ssize(dialogs)) {
        return;
    }
    const DialogsData& next = dialogs[run.DialogSpotStep];
    // Zero fits every try. Other numbers are compared with LevelTry plus one, so an entry for try
    // 3 is shown when LevelTry is 2.
    const bool isForThisTry = next.LevelTryNumber == 0 || next.LevelTryNumber == _data->PlayerData->LevelTry + 1;
    if (run.LevelProgress >= next.SpawnAtThisProgress && isForThisTry) {
        StartRoutine(*_ui->GameUI(), ShowDialog(next));
        // Advanced as soon as the dialog starts, so that later frames do not open the same one
        // again.
        ++run.DialogSpotStep;
    }
}

// The data is taken by value, so the routine keeps its own copy across the wait.
Task<> SpawnDialogSpotSystem::ShowDialog(DialogsData data) {
    const GameUI& ui = *_ui->GameUI();
    const RuntimeData& run = *_data->RuntimeData;
    // Read before the Dialog state is requested, so that it names the state to return to.
    const GameStateType interrupted = run.CurrentGameStateType;

    Time::SetScale(0.0f);
    World().NewEntity().Set(SetGameStateRequest{GameStateType::Dialog});
    ui.GameScreen->SetShowState(false);
    ui.DialogScreen->SetShowState(true);

    co_await ui.DialogScreen->ShowDialog(data.TranslationsKeys);

    ui.DialogScreen->SetShowState(false); // A dialog without lines has not hidden itself.
    ui.GameScreen->SetShowState(true);
    Time::SetScale(1.0f);
    if (run.IsRideUnderWay()) { // The ride may have ended in the frame in which the dialog opened.
        World().NewEntity().Set(SetGameStateRequest{interrupted});
    }
}

} // namespace Client
