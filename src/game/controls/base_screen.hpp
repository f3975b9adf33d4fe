#pragma once

#include "engine/core/event.hpp"
#include "game/controls/ui_element.hpp"
#include "game/data/shared_data.hpp"

namespace Client {

/// A screen of a UI root. The root injects the data and calls `Init` once, while the screen is briefly active.
class BaseScreen : public UIElement {
public:
    Event<> HideScreen; ///< Raised when it begins to close.
    Event<> ShowScreen; ///< Raised once its object is active.

    void SetShowState(bool isShow) override;
    virtual void Init();
    void Inject(SharedData& data) { Data = &data; }

    /// Follows `SetShowState` alone, not the activity of the object.
    bool ScreenIsShow() const { return _screenIsShow; }
    bool IsScreenShow() const { return ScreenIsShow(); }

protected:
    Ref<SharedData> Data;

    /// The place to subscribe to buttons and to the two events.
    virtual void ManualStart() {}
    void OnShowScreen() const { ShowScreen.Raise(); }
    void OnHideScreen() const { HideScreen.Raise(); }

private:
    bool _screenIsShow = false;
};

} // namespace Client
