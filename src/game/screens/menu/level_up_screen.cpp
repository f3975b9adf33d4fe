/*
 * Shows the player's level and runs the progress bar up to full each time the screen is shown; the
 * OK button hides the screen before it raises its event.
 */
#include "game/screens/menu/level_up_screen.hpp"

#include "engine/core/text_format.hpp"

namespace Client {

void LevelUpScreen::ManualStart() {
    okButton->ClickEvent.Add(this, [this] {
        SetShowState(false);
        OkButtonTap.Raise();
    });
    ShowScreen.Add(this, &LevelUpScreen::UpdateInfo);
}

void LevelUpScreen::UpdateInfo() {
    constexpr float kFillDelay = 0.2f;
    constexpr float kFillSeconds = 1.5f;

    const PlayerData& player = *Data->PlayerData;
    const auto needed = static_cast<float>(Data->RuntimeData->ExperienceToNextLevel());
    levelText->SetText(FormatText("{0}", player.PlayerLevel));
    // The bar starts at the real share and then fills: 30 of 120 begins at 0.25, waits 0.2 seconds
    // and reaches 1 over the next 1.5.
    levelProgressBarImage->FillAmount = Clamp01(player.Experience / needed);
    TweenFill(*levelProgressBarImage, 1.0f, kFillSeconds).WithEase(Ease::OutQuint).After(kFillDelay);
}

} // namespace Client
