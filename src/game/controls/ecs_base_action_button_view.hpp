#pragma once

#include "engine/scene/scene_object.hpp"
#include "engine/widgets/button.hpp"
#include "game/controls/ui_element.hpp"

#include <string_view>

namespace Client {

/// A base for a button that acts on its clicks by itself, with no screen in between.
class EcsBaseActionButtonView : public UIElement {
public:
    static constexpr std::string_view OnClickTriggerName = "OnClick";

    void OnStart() override {
        button = &Owner().GetComponent<Button>();
        button->Clicked.Add(this, &EcsBaseActionButtonView::OnClickAction);
        Init();
    }

protected:
    Ref<Button> button;

    virtual void OnClickAction() = 0;
    virtual void Init() = 0;
};

} // namespace Client
