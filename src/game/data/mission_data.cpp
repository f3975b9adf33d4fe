/*
 * Looks up which mission task counts the levels of a given upgrade, as a plain mapping with no
 * state. The empty result is an ordinary answer that callers have to handle.
 */
#include "game/data/mission_data.hpp"

namespace Data {

std::optional<TaskType> TaskForUpgrade(UpgradeType upgrade) {
    switch (upgrade) {
    case UpgradeType::Health: return TaskType::UpgradeCarHealth;
    case UpgradeType::Armor: return TaskType::UpgradeCarArmor;
    case UpgradeType::Attack: return TaskType::UpgradeCarAttack;
    case UpgradeType::AttackSpeed: return TaskType::UpgradeCarAttackSpeed;
    case UpgradeType::AttackRange: return TaskType::UpgradeCarAttackRange;
    case UpgradeType::CritChance: return TaskType::UpgradeCarCritChance;
    case UpgradeType::CritDamageMultiplier: return TaskType::UpgradeCarCritDamageMultiplier;
    case UpgradeType::Energy: return TaskType::UpgradeCarEnergy;
    case UpgradeType::SpeedUpMachineGun: return TaskType::UpgradeSkillMachineGun;
    case UpgradeType::Nitro: return TaskType::UpgradeSkillNitro;
    case UpgradeType::Flamethrower: return TaskType::UpgradeSkillFlamethrower;
    case UpgradeType::AdaptiveArmor: return TaskType::UpgradeSkillAdaptiveArmor;
    case UpgradeType::RocketLauncher: return TaskType::UpgradeSkillRocketLauncher;
    // These kinds have no task that counts them. They are listed instead of falling to a default,
    // so that a compiler that checks switches over enums can point out a newly added kind.
    case UpgradeType::DetectRange:
    case UpgradeType::Speed:
    case UpgradeType::Acceleration: break;
    }
    return std::nullopt;
}

} // namespace Data
