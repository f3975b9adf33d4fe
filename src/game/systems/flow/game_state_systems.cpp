/*
 * Prepares the game once at launch and carries out changes of state from then on. The launch does
 * not write its state but posts a request like any other caller, and the state system records the
 * old state, sets the new one and announces it with an event.
 */
#include "game/systems/flow/game_state_systems.hpp"

#include "game/components/missions.hpp"
#include "game/components/tutorial.hpp"
#include "game/data/sounds.hpp"

namespace Client {

void InitGameSystem::Init() {
    const PlayerData& player = *_data->PlayerData;
    if (!player.IsGameLaunchedBefore) { // The machine gun's first level comes free, and counts like a bought one.
        World().NewEntity().Set(TaskEvent{TaskType::UpgradeSkillMachineGun});
    }
    _audioService->Play(Sounds::MusicMenuSound);
    // A completed level lowers both cutoffs, so they are put back to 1 for the menu.
    _audioService->EffectSetLowpassCutoff(1.0f);
    _audioService->MusicSetLowpassCutoff(1.0f);
    if (!player.TutrorialStates[TutorialStep::GoToMap]) {
        World().NewEntity().Set(StartTutorialRequest{TutorialStep::GoToMap});
    }
    World().NewEntity().Set(SetGameStateRequest{GameStateType::Init});
}

void SetGameStateSystem::Run() {
    RuntimeData& run = *_data->RuntimeData;
    for (auto [entity, request] : _requestFilter) {
        run.PreviousGameStateType = std::exchange(run.CurrentGameStateType, request.NewGameStateType);
        World().NewEntity().Add<GameStateChangedEvent>();
        entity.Remove<SetGameStateRequest>();
    }
}

} // namespace Client
