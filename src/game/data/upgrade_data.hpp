#pragma once

#include "engine/core/asset.hpp"
#include "engine/render/sprite.hpp"
#include "game/data/balance_curve.hpp"
#include "game/data/base_data.hpp"
#include "game/data/kinds.hpp"
#include "game/data/stat.hpp"

#include <string>

namespace Data {

/// One stat upgrade or skill. Its answers are for the level that the player has now.
class UpgradeData final : public BaseDataSO {
public:
    Client::UpgradeType UpgradeType{};
    bool IsHaveStat = false;
    bool IsStatIsPercent = false; ///< The value is a share, shown times 100.
    bool IsSkill = false;
    bool IsUpgradeSkillWorkingTime = false; ///< Its card shows the work time in place of the value.
    bool IsBaseStat = false;
    bool IsNotUpgraded = false; ///< It has no card in the garage.
    bool IsOpenByMission = false;
    float ReloadDuration = 10.0f; ///< Seconds from a skill's use until it can be used again.
    int OpenMissionNum = 0; ///< Open once this many missions have paid out; so its lock names mission this number.
    Client::StatType StatType{};
    Client::StatModifierType StatModifierType{};
    std::string UpgradeName;
    std::string UpgradeDescription;
    Asset<Sprite> UpgradeSprite;
    int MaxLevel = 0;
    BalanceCurve Price; ///< Of the next level.
    BalanceCurve StatModifierValue;
    BalanceCurve SkillUseEnergy;
    BalanceCurve SkillWorkTime;

    void Inject(Client::SharedData& sharedData);

    int GetLevel() const;
    double GetPrice() const { return Price.GetValueByLevel(GetLevel()); }
    bool CanBuyIt() const;
    bool IsOpenedByMission() const;
    float GetSkillUseEnergy() const { return SkillUseEnergy.GetValueByLevel(GetLevel()); }
    float GetStatModifierValueByLevel() const { return StatModifierValue.GetValueByLevel(GetLevel()); }
    float GetStatModifierValueByNextLevel() const { return StatModifierValue.GetValueByLevel(GetLevel() + 1); }
    float GetSkillWorkTime() const { return SkillWorkTime.GetValueByLevel(GetLevel()); }
    float GetSkillWorkTimeByNextLevel() const { return SkillWorkTime.GetValueByLevel(GetLevel() + 1); }

    /// The same object every time, brought up to date, so that a skill's end can remove what its start added.
    const SharedModifier& GetStatModifierByLevel();

private:
    SharedModifier StatModifier;

    FIELDS(UpgradeType, IsHaveStat, IsStatIsPercent, IsSkill, IsUpgradeSkillWorkingTime, IsBaseStat, IsNotUpgraded,
           IsOpenByMission, ReloadDuration, OpenMissionNum, StatType, StatModifierType, UpgradeName, UpgradeDescription,
           UpgradeSprite, MaxLevel, Price, StatModifierValue, SkillUseEnergy, SkillWorkTime)
};

} // namespace Data
