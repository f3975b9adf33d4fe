#pragma once

#include "game/controls/action_button.hpp"
#include "game/controls/base_screen.hpp"

namespace Client {

/// Closes a screen when the button behind its panel is tapped.
class DisableScreenByBackgroundClick final : public Component {
public:
    void OnWake() override {
        button->ClickEvent.Add(this, [this] { screen->SetShowState(false); });
    }

private:
    Ref<ActionButton> button;
    Ref<BaseScreen> screen;

    FIELDS(button, screen)
};

} // namespace Client
