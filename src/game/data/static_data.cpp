/*
 * Checks the catalogue and derives its two upgrade lookups from AllUpgrades. The lookups are built
 * once on loading, where a duplicate stops the load, and again on injection, after the upgrades
 * have been given the shared data.
 */
#include "game/data/static_data.hpp"

#include "engine/content/node.hpp"
#include "engine/core/text_format.hpp"
#include "game/utility/numbers.hpp"

#include <algorithm>
#include <stdexcept>

namespace Data {

void StaticData::InjectData(Client::SharedData& sharedData) {
    for (const Asset<UpgradeData>& upgrade : AllUpgrades) {
        upgrade->Inject(sharedData);
    }
    BuildLookups();
}

// Clears both lookups first, so that it can run again without taking its own earlier entries for
// duplicates.
void StaticData::BuildLookups() {
    AllUpgradeDataByUpgradeType.Clear();
    StatUpgradeDataByStatType.Clear();
    for (size_t index = 0; index < AllUpgrades.size(); ++index) {
        const Asset<UpgradeData>& upgrade = AllUpgrades[index];
        if (AllUpgradeDataByUpgradeType.Contains(upgrade->UpgradeType)) {
            throw FieldMistake("AllUpgrades", index,
                               FormatText("a second upgrade of the type {0}", ToString(upgrade->UpgradeType)));
        }
        // Upgrades that are not base stats may share a StatType. Only base stats must be unique,
        // since each is found by its stat.
        if (upgrade->IsBaseStat && StatUpgradeDataByStatType.Contains(upgrade->StatType)) {
            throw FieldMistake("AllUpgrades", index,
                               FormatText("a second base stat upgrade of {0}", ToString(upgrade->StatType)));
        }
        AllUpgradeDataByUpgradeType.Add(upgrade->UpgradeType, upgrade);
        if (upgrade->IsBaseStat) {
            StatUpgradeDataByStatType.Add(upgrade->StatType, upgrade);
        }
    }
}

int StaticData::GetPlayerLayer() const {
    return Utility::ToLayer(PlayerMask);
}

int StaticData::GetBlocksLayer() const {
    return Utility::ToLayer(BlocksMask);
}

// Sets every bit but the projectile one. If that layer had bit 3, the mask 1000 in binary would
// become all ones except bit 3.
LayerMask StaticData::GetInvertedProjectileLayer() {
    return {~LayerMask::Of(Layers::Named("Projectile")).Bits};
}

void StaticData::OnLoaded() {
    const auto require = [](bool holds, const char* problem) {
        if (!holds) {
            throw std::invalid_argument(problem);
        }
    };
    const auto hasLevels = [](const Asset<ZoneData>& zone) { return !zone->Levels.empty(); };
    BuildLookups(); // Throws for an upgrade or a base stat that is listed twice.
    // Reads the lookup, so it has to follow BuildLookups.
    require(AllUpgradeDataByUpgradeType.Contains(UpgradeType::SpeedUpMachineGun),
            "AllUpgrades lacks SpeedUpMachineGun");
    // all_of holds for an empty list, so emptiness needs its own test.
    require(!Zones.empty() && std::ranges::all_of(Zones, hasLevels), "Zones needs a zone, and each zone a level");
    require(!AllCars.empty(), "AllCars needs a car");
    require(!Missions.empty(), "Missions needs a mission");
    // A player at level 1 reads entry 1, which takes at least two entries.
    require(IdleRewardsData && IdleRewardsData->Rewards.size() > 1, "IdleRewardsData needs the levels 0 and 1");
    // Compares counts, so a step added to TutorialStep needs an entry in the catalogue too.
    require(TutorDependenceByStep.Count() == static_cast<int>(AllValues<TutorialStep>().size()),
            "TutorDependenceByStep needs every tutorial step");
}

} // namespace Data
