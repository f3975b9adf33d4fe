/*
 * Relays the widget's clicks to `ClickEvent`, where the bounce is one listener among the others,
 * and finds the widget on first use.
 */
#include "game/controls/action_button.hpp"

#include "engine/scene/scene_object.hpp"

namespace Client {

void ActionButton::SetInteractable(bool flag) {
    UiButton().SetInteractable(flag);
}

void ActionButton::RemoveAllListeners() {
    ClickEvent.Clear();
    ClickEvent.Add(this, &ActionButton::Bounce);
}

void ActionButton::OnStart() {
    UiButton().Clicked.Add(this, &ActionButton::OnOnClickEvent);
    // `RemoveAllListeners` may have run before the start and added the bounce already; a plain
    // `Add` could then play it twice.
    ClickEvent.AddUnique(this, &ActionButton::Bounce);
}

Button& ActionButton::UiButton() {
    if (!_uiButton) {
        _uiButton = &Owner().GetComponent<Button>();
    }
    return *_uiButton;
}

void ActionButtonWithText::SetInteractable(bool flag) {
    ActionButton::SetInteractable(flag);
    for (const Ref<Label>& text : texts) {
        text->Color = flag ? textEnabledColor : textDisabledColor;
    }
}

} // namespace Client
