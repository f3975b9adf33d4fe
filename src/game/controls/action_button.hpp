#pragma once

#include "engine/core/event.hpp"
#include "engine/core/fields.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "game/controls/ui_element.hpp"

#include <vector>

namespace Client {

using OnClickEvent = Event<>;

/// Passes on the clicks of its object's `Button`, and bounces. It plays no sound: that is up to the handlers.
class ActionButton : public UIElement {
public:
    static constexpr AnimatorParameter OnClickTriggerName{"OnClick"};

    OnClickEvent ClickEvent;

    /// Works before the button has started, too.
    virtual void SetInteractable(bool flag);
    /// The bounce stays.
    void RemoveAllListeners();

    void OnStart() override;

protected:
    virtual void OnOnClickEvent() { ClickEvent.Raise(); }

private:
    Button& UiButton();
    void Bounce() { Animator().SetTrigger(OnClickTriggerName); }

    Ref<Button> _uiButton;
};

/// A button whose labels change colour with its state.
class ActionButtonWithText final : public ActionButton {
public:
    void SetInteractable(bool flag) override;

private:
    std::vector<Ref<Label>> texts;
    Color textEnabledColor;
    Color textDisabledColor;

    FIELDS(texts, textEnabledColor, textDisabledColor)
};

} // namespace Client
