#pragma once

#include "engine/ecs/filter.hpp"
#include "game/components/car.hpp"
#include "game/components/flow.hpp"
#include "game/components/markers.hpp"
#include "game/services/audio_service.hpp"
#include "game/services/camera_service.hpp"
#include "game/services/ui_provider.hpp"
#include "game/services/vfx_service.hpp"

namespace Client {

/// Parks the player's car in a garage that has just come into play.
class InitGarageSystem final : public System {
public:
    void Run() override;

private:
    Injected<SharedData> _data{this};
    Injected<TemplateFactory> _templateFactory{this};
    Injected<CameraService> _cameraService{this};
    Filter<GarageProvider, Without<InitedMarker>> _filter{this};
};

/// Keeps the lines between the car's parts and their cards attached while the garage screen is open.
class GarageScreenSystem final : public System {
public:
    void Run() override;

private:
    Injected<UiProvider> _ui{this};
    Filter<GarageCarTagProvider> _filter{this};
};

/// The flash and the sound of a purchase.
class UpgradeImpactSystem final : public System {
public:
    void Run() override;

private:
    Injected<SharedData> _data{this};
    Injected<AudioService> _audioService{this};
    Injected<VfxService> _vfxService{this};
    Filter<UpgradeEvent> _filter{this};
    Filter<GarageCarTagProvider, CarProvider> _carFilter{this};
};

} // namespace Client
