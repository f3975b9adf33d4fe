/*
 * Answers questions about the ride and the player's standing, working each answer out afresh from
 * the player's record, the balance figures and the content. InjectData must have set SharedData
 * before the energy, reward, experience and price queries; the test for a ride under way needs
 * only this record's own state.
 */
#include "game/data/runtime_data.hpp"

#include "game/data/shared_data.hpp"
#include "game/utility/numbers.hpp"

#include <algorithm>
#include <cmath>

namespace Data {

void RuntimeData::InjectData(Client::SharedData& sharedData) {
    SharedData = &sharedData;
}

void RuntimeData::ResetLevelData() {
    LevelProgress = SpawnedMenuOnProgress = SpeedFactor = 0.0f;
    SpawnedOnProgress = KilledOnLevel = StopCounter = LootSpotCounter = DialogSpotStep = 0;
    LevelMoney = LootSpotMoney = LootSpotGasoline = AllLootSpotMoney = AllLootSpotGasoline = 0.0;
}

bool RuntimeData::IsRideUnderWay() const {
    return CurrentGameStateType == GameStateType::Ride || CurrentGameStateType == GameStateType::Pause ||
           CurrentGameStateType == GameStateType::Dialog;
}

float RuntimeData::StartingEnergy() const {
    constexpr float kFirstLevelEnergy = 2.0f;
    return SharedData->PlayerData->EventLevelIdx == 0 ? kFirstLevelEnergy : 0.0f;
}

double RuntimeData::GetLevelReward() const {
    constexpr double kSmallestReward = 500.0;
    // The floor also covers the first level, where EventLevelIdx is 0 and the product with it.
    // With a BaseLevelReward of 100, levels 0 to 5 give 500 and level 6 gives 600.
    return std::max(SharedData->BalanceData->BaseLevelReward * SharedData->PlayerData->EventLevelIdx, kSmallestReward);
}

bool RuntimeData::IsHaveRewardForMission() const {
    const PlayerData& player = *SharedData->PlayerData;
    const PlayerData::MissionProgressData& mission = player.Missions.at(player.MissionIdx);
    return mission.IsCompleted && !mission.IsRewardTaken;
}

int RuntimeData::ExperienceToNextLevel() const {
    const int level = SharedData->PlayerData->PlayerLevel;
    // Subtracts two totals that are already truncated, so the steps add up without drift. With a
    // base of 100 and a multiplier of 1.5, level 2 needs 337 - 225 = 112.
    return ExperienceToLevel(level + 1) - ExperienceToLevel(level);
}

int RuntimeData::ExperienceToLevel(int level) const {
    const BalanceData& balance = *SharedData->BalanceData;
    return Utility::TruncateToInt(balance.LevelBaseCoef * std::pow(balance.LevelMultiCoef, static_cast<float>(level)));
}

double RuntimeData::GetBoughtUpgradesPrice() const {
    double total = 0.0;
    for (const auto& [type, level] : SharedData->PlayerData->UpgradesLevel) {
        // The saved table may hold upgrades that the content does not know, so a failed lookup is
        // expected and adds nothing.
        const Asset<UpgradeData>* upgrade = SharedData->StaticData->AllUpgradeDataByUpgradeType.Find(type);
        if (upgrade && level > 0) {
            total += (*upgrade)->GetPrice();
        }
    }
    return total;
}

} // namespace Data
