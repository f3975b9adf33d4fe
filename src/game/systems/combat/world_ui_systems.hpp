#pragma once

#include "engine/ecs/filter.hpp"
#include "game/components/markers.hpp"
#include "game/components/world_ui.hpp"
#include "game/services/ui_provider.hpp"

namespace Client {

/// Redraws a health display on request. A boss's health goes to the bar on the screen instead.
class UpdateStateCanvasSystem final : public System {
public:
    void Run() override;

private:
    Injected<UiProvider> _ui{this};
    Filter<StateCanvasProvider, UpdateStateCanvasRequest> _filter{this};
};

/// Writes a new damage number.
class UpdateDamageWorldUiSystem final : public System {
public:
    void Run() override;

private:
    Filter<WorldUiTextProvider, DamageWorldUiData, Without<InitedMarker>> _filter{this};
};

/// Turns texts and health displays to the camera.
class RotateWorldUiSystem final : public System {
public:
    void Run() override;

private:
    Filter<WorldUiTextProvider> _rotateFilter{this};
    Filter<StateCanvasProvider> _characterFilter{this};
};

} // namespace Client
