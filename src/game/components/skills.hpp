#pragma once

#include "game/data/kinds.hpp"

namespace Client {

struct UseSkillEvent {
    UpgradeType SkillType{};
};

/// On the entity that stands for a skill while it works.
struct SkillType {
    UpgradeType Type{};
};

struct MachineGunSpeedUpState {};
struct FlamethrowerWorkState {};

struct StartEarnEnergyRequest {};
struct StopEarnEnergyRequest {};

} // namespace Client
