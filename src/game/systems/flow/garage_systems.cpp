/*
 * Puts the player's current car into a new garage, then serves the screen and the purchases around
 * it. The lines on the garage screen are redrawn from the car on each run while that screen is
 * open, and an upgrade event is answered with an effect and a sound. Both of these do nothing
 * while there is no garage car.
 */
#include "game/systems/flow/garage_systems.hpp"

#include "game/data/sounds.hpp"
#include "game/screens/main_menu_ui.hpp"
#include "game/screens/menu/garage_screen.hpp"

namespace Client {

void InitGarageSystem::Run() {
    for (auto [entity, garage] : _filter) {
        Transform& point = *garage.CarPoint;
        const CarProvider& car =
            _templateFactory
                ->Spawn(_data->CurrentCar().GarageTemplate, point.Position(), point.Rotation(), &point, false)
                .Get<CarProvider>();
        car.UpdateAllViews(*_data->PlayerData);
        // The garage uses the day tint whatever the time of day of the next level.
        car.MaterialColorChanger->ChangeColor(_data->StaticData->DayTimeColors[DayTimeType::Day]);
        _cameraService->Watch(CameraType::InGarage, *SharedData::SceneData()->GarageCameraPoint);
        entity.Add<InitedMarker>();
    }
}

void GarageScreenSystem::Run() {
    const Ref<MainMenuUI>& menu = _ui->MainMenuUI();
    if (menu && menu->GarageScreen->Owner().IsActiveInHierarchy() && !_filter.IsEmpty()) {
        menu->GarageScreen->UpdateLines(_filter.First().Get<CarProvider>());
    }
}

void UpgradeImpactSystem::Run() {
    for (auto [eventEntity, upgrade] : _filter) {
        for (auto [carEntity, car] : _carFilter) {
            // The effect needs a part to appear at, but the sound does not, so an upgrade without
            // a part is still heard.
            if (upgrade.UpgradePart) {
                _vfxService->CreateVFX(_data->Templates().UpgradeVfxTemplate, upgrade.UpgradePart->Position(),
                                       kNoRotation, &*car.View.Main);
            }
            _audioService->Play(Sounds::UiUpgradeSound);
        }
    }
}

} // namespace Client
