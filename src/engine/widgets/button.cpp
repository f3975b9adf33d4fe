/*
 * Tracks a press from its start to its release and tints the button to match; a click needs the
 * button to be interactable at both ends.
 */
#include "engine/widgets/button.hpp"

#include <utility>

namespace Engine {
namespace {

constexpr float kHeldBrightness = 0.8f;
constexpr float kDimmedBrightness = 0.65f;
constexpr float kDimmedGreyness = 0.85f;

} // namespace

void Button::Describe(WidgetEntry& entry) {
    Control::Describe(entry);
    if (!_interactable) {
        entry.Context.Brightness *= kDimmedBrightness;
        entry.Context.Greyness = kDimmedGreyness;
    } else if (_isHeld) {
        entry.Context.Brightness *= kHeldBrightness;
    }
}

void Button::OnPress(const Vec2& /*point*/) {
    _isHeld = _interactable;
}

void Button::OnRelease(bool isTap) {
    // The exchange stands first so that every release ends the hold, tap or not.
    if (std::exchange(_isHeld, false) && isTap && _interactable) {
        Clicked.Raise();
    }
}

} // namespace Engine
