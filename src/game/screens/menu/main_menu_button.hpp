#pragma once

#include "engine/widgets/canvas.hpp"
#include "engine/widgets/image.hpp"
#include "game/controls/action_button.hpp"

namespace Client {

/// A tab that grows and lifts its icon while it is the chosen one. No screen has tabs.
class MainMenuButton {
public:
    const Ref<ActionButton>& Button() const { return button; }
    void SetColorToEnable() const;
    void SetColorToDisable() const;

private:
    void Animate(const Vec3& buttonGoal, const Vec3& iconGoal, float iconHeight, float iconRise) const;

    Ref<ActionButton> button;
    Ref<Image> image;
    Ref<Image> iconImage;
    Ref<Canvas> canvas;
    Color enabledColor;
    Color disabledColor;
    Vec3 enabledScale;
    Vec3 iconScale;

    FIELDS(button, image, iconImage, canvas, enabledColor, disabledColor, enabledScale, iconScale)
};

} // namespace Client
