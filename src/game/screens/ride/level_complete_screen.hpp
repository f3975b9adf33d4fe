#pragma once

#include "game/screens/ride/result_screen.hpp"

namespace Client {

/// The level counts as done only when the player leaves this screen, by either button.
class LevelCompleteScreen final : public ResultScreen {
    void ManualStart() override;
    Takings KeptTakings() const override;
    std::string_view AdSource() const override { return "Level Completed Screen Double Reward"; }

    void GetRewardAndGoToNextLevelButtonTap();
    void HideScreenAndGoToMainMenuButtonTap();
    /// After the last level of the last zone, that level comes again.
    void AdvanceLevel();

    Ref<ActionButton> hideScreenAndGoToMainMenuButton;

    FIELDS_AFTER(ResultScreen, hideScreenAndGoToMainMenuButton)
};

} // namespace Client
