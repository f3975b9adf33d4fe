/*
 * Binds three skills to the car by handing SkillSystem an upgrade type, the stat to modify and one
 * shared way to find the bearer. The concrete classes fill in the effects, which SkillSystem
 * switches on and off around its own modifier.
 */
#pragma once

#include "game/components/markers.hpp"
#include "game/services/camera_service.hpp"
#include "game/systems/skills/skill_system.hpp"

namespace Client {

/// A skill that works on the car itself.
class CarSkillSystem : public SkillSystem {
protected:
    using SkillSystem::SkillSystem;

private:
    // Without a car that has been set up there is no living bearer, and SkillSystem::Run then
    // skips the start.
    Entity FindBearer() const override { return _carFilter.First(); }

    Filter<PlayerTagProvider, InitedMarker> _carFilter{this};
};

class SpeedUpMachineGunSkillSystem final : public CarSkillSystem {
public:
    SpeedUpMachineGunSkillSystem() : CarSkillSystem(UpgradeType::SpeedUpMachineGun, StatType::AttackSpeed) {}

private:
    void SwitchOn(Entity car) override;
    void SwitchOff(Entity car) override;
    void OnSkillOver(UpgradeType type) override;
};

// Touches two stats: the base class puts the upgrade's modifier on Acceleration, while SwitchOn
// adds a fixed amount to Speed itself.
class NitroSkillSystem final : public CarSkillSystem {
public:
    NitroSkillSystem() : CarSkillSystem(UpgradeType::Nitro, StatType::Acceleration) {}

private:
    void SwitchOn(Entity car) override;
    void SwitchOff(Entity car) override;

    Injected<CameraService> _cameraService{this};
};

class AdaptiveArmorSkillSystem final : public CarSkillSystem {
public:
    AdaptiveArmorSkillSystem() : CarSkillSystem(UpgradeType::AdaptiveArmor, StatType::Armor) {}

private:
    void SwitchOn(Entity car) override;
    void SwitchOff(Entity car) override;
};

} // namespace Client
