#pragma once

#include "engine/animation/animator.hpp"
#include "engine/async/task.hpp"
#include "engine/scene/component.hpp"
#include "game/utility/namespaces.hpp"

#include <string_view>

namespace Client {

/// The base of every screen and button. Its object needs an animator; to be hidden, one that enters the state "Hide"
/// once its bool "IsShow" is false.
class UIElement : public Component {
public:
    static constexpr std::string_view IsHideStateName = "Hide";
    static constexpr std::string_view IsShowStateName = "Show";
    static constexpr AnimatorParameter IsShow{"IsShow"};

    /// Showing is at once. Hiding deactivates the object when the animation is over; until then it takes no taps.
    virtual void SetShowState(bool isShow);

protected:
    Engine::Animator& Animator() const;

private:
    void Show();
    void Hide();
    void SetTakesTaps(bool takesTaps);
    Task<> DeactivateWhenClosed();
};

} // namespace Client
