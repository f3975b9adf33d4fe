/*
 * Turns the enabled flag and the activity of the owner into wake, enable and disable callbacks.
 * `Refresh` acts only when the wanted state differs from `_isLive`, so repeated calls are
 * harmless, and a component that has not woken cannot go live.
 */
#include "engine/scene/component.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/scenes.hpp"

namespace Engine {

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    Refresh();
}

void Component::Destroy() {
    Scenes::Get()._doomedComponents.emplace_back(this);
}

void Component::Wake() {
    if (!_isAwake && _owner->IsActiveInHierarchy()) {
        _isAwake = true;
        RunGuarded([this] { OnWake(); });
    }
}

void Component::Refresh() {
    const bool shouldBeLive = _isAwake && _isEnabled && _owner->IsActiveInHierarchy();
    if (shouldBeLive == _isLive) {
        return;
    }
    // Set before the callbacks, so one that calls `SetEnabled` re-enters with the current state.
    _isLive = shouldBeLive;
    if (_isLive) {
        Scenes::Get().Enlist(*this);
        RunGuarded([this] { OnEnable(); });
    } else {
        Scenes::Get().Dismiss(*this);
        RunGuarded([this] { OnDisable(); });
    }
}

} // namespace Engine
