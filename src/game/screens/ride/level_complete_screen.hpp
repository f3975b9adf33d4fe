#pragma once

#include "game/screens/ride/result_screen.hpp"

namespace Client {

/// The level counts as done only when the player leaves this screen, by either button. Until then a save holds the next
/// level already, so that a crash here keeps the win.
class LevelCompleteScreen final : public ResultScreen {
    void ManualStart() override;
    void OnDestroy() override;
    Takings KeptTakings() const override;
    std::string_view AdSource() const override { return "Level Completed Screen Double Reward"; }

    void GetRewardAndGoToNextLevelButtonTap();
    void HideScreenAndGoToMainMenuButtonTap();
    void SaveAsLeaving();
    /// After the last level of the last zone, that level comes again.
    void AdvanceLevel();

    Ref<ActionButton> hideScreenAndGoToMainMenuButton;

    FIELDS_AFTER(ResultScreen, hideScreenAndGoToMainMenuButton)
};

} // namespace Client
