#pragma once

#include "engine/widgets/label.hpp"
#include "game/controls/action_button.hpp"
#include "game/screens/menu/menu_screen.hpp"

namespace Client {

/// Lies over the view of the garage's table map, and starts the next ride.
class LevelMapScreen final : public MenuScreen {
public:
    /// `level` counts from 0.
    void UpdateLevelText(int level);

private:
    void ManualStart() override;
    void OnStartButtonClick();
    void OnBackButtonClick();

    Ref<ActionButton> backButton;
    Ref<ActionButton> startButton;
    Ref<Label> levelText;

    bool _isLeaving = false; ///< The screen stays up while the ride's scene loads.

    FIELDS(backButton, startButton, levelText)
};

} // namespace Client
