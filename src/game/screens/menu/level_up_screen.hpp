#pragma once

#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "game/controls/action_button.hpp"
#include "game/controls/base_screen.hpp"

namespace Client {

/// Announces a new player level. Nothing opens it.
class LevelUpScreen final : public BaseScreen {
public:
    Event<> OkButtonTap;

private:
    void ManualStart() override;
    void UpdateInfo();

    Ref<ActionButton> okButton;
    Ref<Label> levelText;
    Ref<Image> levelProgressBarImage;

    FIELDS(okButton, levelText, levelProgressBarImage)
};

} // namespace Client
