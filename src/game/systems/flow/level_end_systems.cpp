/*
 * Ends a ride by finish or by death. Progress along the road leads to a completion request, which
 * in turn brings the state request, the payment and the result screen. A death event of the
 * player's car leads to the failed screen instead, unless a completion is already waiting to be
 * applied. Both endings stop the earning of energy, and they treat the loot of the ride in
 * opposite ways.
 */
#include "game/systems/flow/level_end_systems.hpp"

#include "engine/core/time.hpp"
#include "game/components/driving.hpp"
#include "game/components/ledger.hpp"
#include "game/components/missions.hpp"
#include "game/components/skills.hpp"
#include "game/components/tutorial.hpp"
#include "game/components/world_ui.hpp"
#include "game/screens/game_ui.hpp"
#include "game/screens/ride/dialog_screen.hpp"
#include "game/screens/ride/game_screen.hpp"
#include "game/screens/ride/level_complete_screen.hpp"
#include "game/screens/ride/level_failed_screen.hpp"
#include "game/screens/ride/loot_spot_screen.hpp"
#include "game/services/analytics.hpp"
#include "game/utility/numbers.hpp"

namespace Client {

void LevelProgressSystem::Run() {
    constexpr float kFinishProgress = 0.99f;
    RuntimeData& run = *_data->RuntimeData;
    // Once the state has left Ride, no further completion is asked for.
    if (run.CurrentGameStateType != GameStateType::Ride || _levelFilter.IsEmpty()) {
        return;
    }
    for (const Entity car : _carFilter) {
        // The level may end before the road does. With an end value of 0.8, a car at 0.4 of the
        // road has made half the progress, and the finish at 0.99 comes at 0.792 of the road.
        run.LevelProgress = FloatExtensions::Remap(car.Get<CarProgress>().NormalizedT, 0.0f,
                                                   _data->RideLevel().LevelEndValue, 0.0f, 1.0f);
        if (const Ref<GameUI>& ui = _ui->GameUI()) {
            ui->GameScreen->UpdateLevelProgressBar(run.LevelProgress);
        }
        if (run.LevelProgress >= kFinishProgress) {
            _cameraService->SetCamera(CameraType::Ride, nullptr, nullptr, true); // Lets the car drive off.
            World().NewEntity().Add<LevelCompleteRequest>();
        }
    }
}

void LevelCompleteSystem::Run() {
    for (const Entity request : _filter) {
        const RuntimeData& run = *_data->RuntimeData;
        World().NewEntity().Set(SetGameStateRequest{GameStateType::LevelComplete});
        if (!_data->PlayerData->TutrorialStates[TutorialStep::GoToGarage]) {
            World().NewEntity().Set(StartTutorialRequest{TutorialStep::GoToGarage});
        }
        // This relies on a player's car being present. Only its health display is optional.
        if (const auto* health = _carFilter.First().Find<StateCanvasProvider>()) {
            health->Canvas->SetActive(false);
        }

        // Scavenged goods were credited as they were found. Bringing them home pays them a second time.
        World().NewEntity().Set(AddCurrencyRequest{run.AllLootSpotMoney});
        World().NewEntity().Set(AddGasolineRequest{run.AllLootSpotGasoline});

        _ui->GameUI()->LevelCompleteScreen->SetShowState(true);
        _ui->GameUI()->GameScreen->SetShowState(false);
        World().NewEntity().Add<StopEarnEnergyRequest>();
        World().NewEntity().Set(TaskEvent{TaskType::CompleteLevel});
        MuffleSound();
        EventAnalytics::OnLevelComplete(_data->PlayerData->EventLevelIdx);
        request.Remove<LevelCompleteRequest>();
    }
}

// Lowers the music cutoff to 0 and the effects cutoff to 0.1 over five seconds. The callbacks hold
// a reference to the audio service, so it has to outlive both tweens. Their handles go into the
// runtime data, where they remain after this call.
void LevelCompleteSystem::MuffleSound() {
    constexpr float kSeconds = 5.0f;
    constexpr float kLastEffectsCutoff = 0.1f;
    const AudioService& audio = *_audioService;
    RuntimeData& run = *_data->RuntimeData;
    run.MusicSetLowpassCutoffTweenProcess =
        Tweens::Between(audio, 1.0f, 0.0f, kSeconds, [&audio](float cutoff) { audio.MusicSetLowpassCutoff(cutoff); });
    run.EffectsSetLowpassCutoffTweenProcess = Tweens::Between(
        audio, 1.0f, kLastEffectsCutoff, kSeconds, [&audio](float cutoff) { audio.EffectSetLowpassCutoff(cutoff); });
}

void GameOverSystem::Run() {
    for (auto [entity, death] : _filter) {
        // Zombies die through the same event, so the dead entity has to be checked.
        if (death.Dead.Has<PlayerTagProvider>() && !IsLevelBeingCompleted()) {
            EndRide();
        }
    }
}

// Sees only requests that are still waiting. It therefore has to run after the level complete
// system has posted its request and before the state system has taken it, or a car that dies at
// the finish would lose the ride.
bool GameOverSystem::IsLevelBeingCompleted() const {
    for (auto [entity, request] : _stateRequestFilter) {
        if (request.NewGameStateType == GameStateType::LevelComplete) {
            return true;
        }
    }
    return false;
}

/// A dialog or the loot question may have opened earlier in this frame. No one can answer it any more.
void GameOverSystem::CallOffInterruptions() const {
    // A request left waiting would replace the game over state as soon as the state system ran.
    for (auto [entity, request] : _stateRequestFilter) {
        entity.Remove<SetGameStateRequest>();
    }
    _ui->GameUI()->DialogScreen->SetShowState(false);
    // Only a full stop is undone. A slowed scale such as 0.5 stays as it is.
    if (Time::Scale() == 0.0f) {
        Time::SetScale(1.0f);
    }
}

void GameOverSystem::EndRide() {
    RuntimeData& run = *_data->RuntimeData;
    PlayerData& player = *_data->PlayerData;

    // Takes back what was credited during the ride. For 50 found on the way, a completed level
    // leaves the player with 100 and a failed one with 0.
    World().NewEntity().Set(SubtractCurrencyRequest{run.AllLootSpotMoney});
    World().NewEntity().Set(SubtractGasolineRequest{run.AllLootSpotGasoline});
    for (auto [spot, provider] : _lootSpotFilter) {
        WriteOffLootSpot(spot);
    }

    // Written directly, because the next call removes all state requests. The state thus changes
    // at once, but the previous state is not recorded and no change event is posted here.
    run.CurrentGameStateType = GameStateType::GameOver;
    CallOffInterruptions();
    ++player.LoosesAmount;
    player.IsLastBattleWasFailed = true;

    const GameUI& ui = *_ui->GameUI();
    ui.LevelFailedScreen->SetShowState(true);
    ui.GameScreen->SetStateForBossHpBar(false);
    ui.LootSpotScreen->SetShowState(false);
    ui.LootSpotScreen->SetStateOfScavengingPanel(false);

    World().NewEntity().Add<StopEarnEnergyRequest>();
    World().NewEntity().Add<GameFailedEvent>();
    EventAnalytics::OnLevelFailed(player.EventLevelIdx);
}

} // namespace Client
