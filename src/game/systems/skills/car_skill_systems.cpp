/*
 * Switches the effects of three car skills on and off: the gun's glow and state, nitro's visual
 * effects and camera, and the energy shield. SkillSystem calls SwitchOn once the skill's stat
 * modifier is on the car, and SwitchOff just before it takes that modifier away. Whatever SwitchOn
 * adds beyond that modifier has to be undone by the matching SwitchOff.
 */
#include "game/systems/skills/car_skill_systems.hpp"

#include "engine/core/log.hpp"
#include "engine/core/text_format.hpp"
#include "game/components/world_ui.hpp"

namespace Client {
namespace {

constexpr float kNitroTorque = 2000.0f;

void SetGunGlowing(Entity entity, bool isGlowing) {
    const CarProvider& car = entity.Get<CarProvider>();
    car.MachineGunEnergyIndicator->SetActive(isGlowing);
    for (const Ref<Outline>& outline : car.MachineGunEnergyOutline) {
        outline->SetEnabled(isGlowing);
    }
}

void SetShielded(Entity car, bool isShielded) {
    // The request goes on at switch-off too, at a moment when SkillSystem::End has not yet removed
    // the armour modifier.
    car.Add<UpdateStateCanvasRequest>().Get<CarProvider>().EnergyShield->SetActive(isShielded);
}

} // namespace

void SpeedUpMachineGunSkillSystem::SwitchOn(Entity car) {
    car.Add<MachineGunSpeedUpState>();
    SetGunGlowing(car, true);
}

void SpeedUpMachineGunSkillSystem::SwitchOff(Entity car) {
    car.Remove<MachineGunSpeedUpState>();
    SetGunGlowing(car, false);
}

// The type is not checked, so the endings of other skills are logged here as well.
void SpeedUpMachineGunSkillSystem::OnSkillOver(UpgradeType type) {
    Log::Info(FormatText("skillType1 {0}", type));
}

void NitroSkillSystem::SwitchOn(Entity car) {
    car.Get<CarProvider>().WindlinesVfx->Play();
    car.Get<CarProvider>().NitroVfx->Play();
    _cameraService->Watch(CameraType::Nitro, ObjectOf(car));
    car.Get<Stats>()[StatType::Speed].AddValue(kNitroTorque);
}

void NitroSkillSystem::SwitchOff(Entity car) {
    car.Get<CarProvider>().WindlinesVfx->Stop();
    car.Get<CarProvider>().NitroVfx->Stop();
    if (_data->RuntimeData->CurrentGameStateType != GameStateType::LevelComplete) { // Then it has let the car go.
        _cameraService->Watch(CameraType::Ride, ObjectOf(car));
    }
    // Takes back exactly what SwitchOn put on Speed, 2000 up and 2000 down. The modifier on
    // Acceleration is left to SkillSystem::End.
    car.Get<Stats>()[StatType::Speed].AddValue(-kNitroTorque);
}

void AdaptiveArmorSkillSystem::SwitchOn(Entity car) {
    SetShielded(car, true);
}

void AdaptiveArmorSkillSystem::SwitchOff(Entity car) {
    SetShielded(car, false);
}

} // namespace Client
