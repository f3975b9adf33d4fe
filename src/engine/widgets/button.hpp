#pragma once

#include "engine/core/event.hpp"
#include "engine/widgets/control.hpp"

namespace Engine {

/// Is clicked by a press and a release that both land on it. It shades itself and all below it while it is held.
class Button final : public Control {
public:
    Event<> Clicked;

    /// A button that is not interactable is dimmed, and swallows its taps.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool isInteractable) { _interactable = isInteractable; }

    void Describe(WidgetEntry& entry) override;
    void OnPress(const Vec2& point) override;
    void OnRelease(bool isTap) override;

private:
    bool _interactable = true;
    bool _isHeld = false;

    FIELDS(_interactable)
};

} // namespace Engine
