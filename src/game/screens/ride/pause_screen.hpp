#pragma once

#include "game/controls/action_button.hpp"
#include "game/screens/ride/pause_panels.hpp"
#include "game/screens/ride/ride_screen.hpp"

namespace Client {

/// Continues the ride, opens the settings, or leaves for the garage without what the ride has earned.
class PauseScreen final : public RideScreen {
public:
    void UpdateView();
    void ShowUpgradeDescription(const UpgradeData& upgradeData, const Transform& place);

private:
    void ManualStart() override;
    void CloseScreen();
    void OnSettingsButtonClick();
    void OnMainMenuButtonClick();
    bool IsPaused() const;

    Ref<PauseUpgradeDescriptionPanel> pauseUpgradeDescriptionPanel;
    Ref<ActionButton> settingsButton;
    Ref<ActionButton> returnButton;
    Ref<ActionButton> continueButton;
    Ref<ActionButton> leaveButton;

    FIELDS(pauseUpgradeDescriptionPanel, settingsButton, returnButton, continueButton, leaveButton)
};

} // namespace Client
