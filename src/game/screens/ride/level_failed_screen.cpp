/*
 * Wires the lost ride's two exits, another ride or the garage, so that whichever is tapped first
 * shuts out the other.
 */
#include "game/screens/ride/level_failed_screen.hpp"

namespace Client {

void LevelFailedScreen::ManualStart() {
    ResultScreen::ManualStart();
    getRewardAndGoToTheMainMenu->ClickEvent.Add(this, &LevelFailedScreen::Retry);
    hideScreenAndGoToTheMainMenu->ClickEvent.Add(this, &LevelFailedScreen::GoToGarage);
}

void LevelFailedScreen::Retry() {
    if (TryBeginLeaving()) {
        LeaveForNewRide();
        // LeaveForNewRide leaves the music alone, whereas LeaveForGarage switches it itself.
        SwitchToMenuMusic();
    }
}

void LevelFailedScreen::GoToGarage() {
    if (TryBeginLeaving()) {
        LeaveForGarage();
    }
}

} // namespace Client
