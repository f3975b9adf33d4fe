#pragma once

#include "engine/scene/scene_object.hpp"
#include "engine/widgets/label.hpp"
#include "game/controls/ui_element.hpp"

#include <string_view>

namespace Client {

/// A base for an element that writes the label on its own object.
class BaseText : public UIElement {
public:
    void OnStart() override {
        _text = &Owner().GetComponent<Label>();
        Init();
    }

protected:
    Ref<Label> _text;

    virtual void Init() = 0;
    void UpdateText(std::string_view text) const { _text->SetText(text); }
};

} // namespace Client
