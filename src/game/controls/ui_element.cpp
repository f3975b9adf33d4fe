/*
 * Shows and hides an element through a bool of its animator. Showing activates the object at once,
 * while hiding clears the bool and leaves the deactivation to a routine that waits for the closing
 * animation.
 */
#include "game/controls/ui_element.hpp"

#include "engine/async/scheduler.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/widgets/canvas_group.hpp"

namespace Client {

void UIElement::SetShowState(bool isShow) {
    if (isShow) {
        Show();
    } else {
        Hide();
    }
}

Animator& UIElement::Animator() const {
    return Owner().GetComponent<Engine::Animator>();
}

void UIElement::Show() {
    Owner().SetActive(true);
    Animator().SetBool(IsShow, true);
    SetTakesTaps(true);
}

void UIElement::Hide() {
    Animator().SetBool(IsShow, false);
    // An inactive object has no animation to wait for, so clearing the bool is enough.
    if (Owner().IsActiveInHierarchy()) {
        SetTakesTaps(false);
        StartRoutine(*this, DeactivateWhenClosed());
    }
}

void UIElement::SetTakesTaps(bool takesTaps) {
    CanvasGroup* group = Owner().FindComponent<CanvasGroup>();
    (group ? *group : Owner().AddComponent<CanvasGroup>()).TakesTaps = takesTaps;
}

Task<> UIElement::DeactivateWhenClosed() {
    const Engine::Animator& animator = Animator();
    // A `Show` during the closing sets the bool again, which ends the wait without deactivating
    // the object.
    while (Owner().IsActiveInHierarchy() && !animator.GetBool(IsShow)) {
        if (!animator.IsInTransition() && animator.IsInState(IsHideStateName)) {
            Owner().SetActive(false);
        } else {
            co_await Wait::EndOfFrame();
        }
    }
    // Reached whichever condition ended the loop, so the next activation finds the object taking
    // taps, even without `Show`.
    SetTakesTaps(true);
}

} // namespace Client
