/*
 * Wraps the element's switching with two events and a flag.
 */
#include "game/controls/base_screen.hpp"

namespace Client {

void BaseScreen::SetShowState(bool isShow) {
    UIElement::SetShowState(isShow);
    if (isShow) {
        OnShowScreen();
    } else {
        OnHideScreen();
    }
    // Written last, so handlers of both events still read the previous state.
    _screenIsShow = isShow;
}

void BaseScreen::Init() {
    _screenIsShow = false;
    ManualStart();
}

} // namespace Client
