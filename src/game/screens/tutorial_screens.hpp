#pragma once

#include "game/controls/action_button.hpp"
#include "game/controls/base_screen.hpp"

namespace Client {

/// The overlay of a tutorial step. It only dims the screen and explains; `TutorialSystem` does the rest.
class TutorialBaseScreen final : public BaseScreen {};

class UpgradeTutorialScreen final : public BaseScreen {
    Ref<ActionButton> completeTutorialButton;

    FIELDS(completeTutorialButton)
};

} // namespace Client
