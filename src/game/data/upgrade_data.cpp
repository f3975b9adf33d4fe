/*
 * Answers for one upgrade from the player's current data, which Inject must have supplied first.
 */
#include "game/data/upgrade_data.hpp"

#include "game/data/shared_data.hpp"

namespace Data {

// Makes a new modifier each time, so a stat that holds the earlier one no longer matches it on
// removal.
void UpgradeData::Inject(Client::SharedData& sharedData) {
    SharedData = &sharedData;
    StatModifier = std::make_shared<Client::StatModifier>();
}

int UpgradeData::GetLevel() const {
    return SharedData->PlayerData->UpgradesLevel[UpgradeType];
}

bool UpgradeData::CanBuyIt() const {
    // Having exactly the price is enough, but at MaxLevel nothing more is sold.
    return GetPrice() <= SharedData->PlayerData->Currency && GetLevel() < MaxLevel;
}

bool UpgradeData::IsOpenedByMission() const {
    return SharedData->PlayerData->MissionIdx >= OpenMissionNum;
}

const SharedModifier& UpgradeData::GetStatModifierByLevel() {
    const float value = GetStatModifierValueByLevel(); // Throws for an upgrade that was never injected.
    StatModifier->Type = StatModifierType;
    StatModifier->Value = value;
    return StatModifier;
}

} // namespace Data
