/*
 * Gives a ride's screens their services and two shared ways out. Both begin with CloseRide, which
 * resets the progress, shuts down the game screen and opens the sound filters. The garage exit
 * then changes the music, requests the Garage state and loads the menu; the other cleans up and
 * loads a ride, leaving the music to its caller.
 */
#include "game/screens/ride/ride_screen.hpp"

#include "game/components/flow.hpp"
#include "game/data/dependencies_singleton.hpp"
#include "game/data/sounds.hpp"
#include "game/screens/game_ui.hpp"
#include "game/services/game_cleaner.hpp"
#include "game/services/module_loader.hpp"

namespace Client {

void RideScreen::Initialize(GameUI& ui, SharedData& data, AudioService& audioService, EntityWorld& world) {
    _ui = &ui;
    Connect(data, audioService, world);
}

void RideScreen::LeaveForGarage() const {
    CloseRide();
    SwitchToMenuMusic();
    Send(SetGameStateRequest{GameStateType::Garage});
    DependenciesSingleton::Instance().ModuleLoader->LoadMenuModule();
}

void RideScreen::LeaveForNewRide() const {
    CloseRide();
    // CloseRide still uses the game screen and Run(), so it goes before the clean-up.
    DependenciesSingleton::Instance().GameCleaner->CleanAfterGame();
    LoadRide();
}

void RideScreen::SwitchToMenuMusic() const {
    _audioService->Stop(Sounds::CarStartSound);
    _audioService->Play(Sounds::MusicMenuSound);
}

void RideScreen::CloseRide() const {
    constexpr float kUnmuffled = 1.0f;

    PlayClick();
    Run().LevelProgress = 0.0f;
    _ui->GameScreen->Deinitialize();

    // A fade that is still running would muffle whatever comes next.
    Run().MusicSetLowpassCutoffTweenProcess.Kill();
    Run().EffectsSetLowpassCutoffTweenProcess.Kill();
    _audioService->MusicSetLowpassCutoff(kUnmuffled);
    _audioService->EffectSetLowpassCutoff(kUnmuffled);
}

} // namespace Client
