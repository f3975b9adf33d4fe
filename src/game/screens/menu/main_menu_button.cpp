/*
 * Switches a tab between its chosen and resting looks: colour and sorting order change at once,
 * while scale and icon height are tweened over the same half second.
 */
#include "game/screens/menu/main_menu_button.hpp"

#include "engine/scene/scene_object.hpp"
#include "engine/scene/transform_tweens.hpp"

namespace Client {
namespace {

constexpr float kSeconds = 0.5f;
constexpr float kIconRestHeight = 40.0f;
constexpr float kIconLift = 40.0f;
constexpr int kChosenOrder = 5;
constexpr int kRestingOrder = 1;

} // namespace

void MainMenuButton::SetColorToEnable() const {
    image->Color = enabledColor;
    canvas->SortingOrder = kChosenOrder;
    Animate(enabledScale, iconScale, kIconRestHeight, kIconLift);
}

void MainMenuButton::SetColorToDisable() const {
    image->Color = disabledColor;
    canvas->SortingOrder = kRestingOrder;
    // Mirrors the chosen state: the icon starts at 80 and sinks by 40, back to its rest height.
    Animate(Vec3{1.0f}, Vec3{1.0f}, kIconRestHeight + kIconLift, -kIconLift);
}

void MainMenuButton::Animate(const Vec3& buttonGoal, const Vec3& iconGoal, float iconHeight, float iconRise) const {
    SceneObject& icon = iconImage->Owner();
    TweenScale(button->Owner(), buttonGoal, kSeconds);
    TweenScale(icon, iconGoal, kSeconds);
    // The start height is set outright and the goal is measured from it, so repeated calls do not
    // add up and push the icon ever higher.
    icon.SetLocalPosition(kUp * iconHeight);
    TweenPosition(icon, icon.Position() + kUp * iconRise, kSeconds);
}

} // namespace Client
