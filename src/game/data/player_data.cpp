/*
 * Builds the record of a new game from content and balance data, and fits a loaded record to the
 * content at hand. InjectData has to come first, since the other steps that need content reach it
 * through SharedData. Both the new game and the loaded one pass through AddMissingEntries, which
 * only adds and so never costs a player progress.
 */
#include "game/data/player_data.hpp"

#include "game/data/shared_data.hpp"
#include "game/utility/collections.hpp"

#include <algorithm>

namespace Data {
namespace {

constexpr int kTaskKinds = 100;

/// Leaves room to count on without overflowing.
constexpr int kLargestCount = 1'000'000'000;

// The bounds must not cross: std::clamp has undefined behaviour when lowest is above highest.
template <class T>
void Limit(T& value, T lowest, T highest) {
    value = std::clamp(value, lowest, highest);
}

template <class Table>
void AddIfMissing(Table& table, typename Table::Key key, typename Table::Value value) {
    if (!table.Contains(key)) {
        table.Add(key, value);
    }
}

/// A mission's reward raises an upgrade even when it is at the highest level that can be bought.
int HighestReachableLevel(const UpgradeData& upgrade, const StaticData& content) {
    // With a MaxLevel of 10 and two missions that reward this upgrade, the result is 12.
    return upgrade.MaxLevel + static_cast<int>(std::ranges::count_if(content.Missions, [&](const auto& mission) {
               return mission->MissionRewardType == MissionRewardType::CarUpgrade &&
                      mission->RewardCarUpgrade == upgrade.UpgradeType;
           }));
}

} // namespace

void PlayerData::InjectData(Client::SharedData& sharedData) {
    SharedData = &sharedData;
    InitDefaultValues();
}

void PlayerData::InitDefaultValues() {
    PlayerData defaults;
    defaults.SharedData = SharedData;
    defaults.Currency = SharedData->BalanceData->StartMoney;
    // Copied by hand because the assignment at the end replaces the saved fields as a whole; a
    // field that is not set here goes back to its initial value.
    defaults.LoosesAmount = LoosesAmount;
    defaults.IsLastBattleWasFailed = IsLastBattleWasFailed;
    defaults.NumberOfFailsPerLevel = NumberOfFailsPerLevel;
    defaults.AddMissingEntries();
    *this = defaults;
}

void PlayerData::AddMissingEntries() {
    const StaticData& content = *SharedData->StaticData;
    for (const Asset<UpgradeData>& upgrade : content.AllUpgrades) {
        // Level 0 stands for not bought, so the one upgrade that starts at 1 counts as owned in a
        // new game.
        const bool isOwnedFromTheStart = upgrade->UpgradeType == UpgradeType::SpeedUpMachineGun;
        AddIfMissing(UpgradesLevel, upgrade->UpgradeType, isOwnedFromTheStart ? 1 : 0);
    }
    for (int step = 0; step < content.TutorDependenceByStep.Count(); ++step) {
        AddIfMissing(TutrorialStates, static_cast<TutorialStep>(step), false);
    }
    // Gives each number from 0 to 99 an entry, whether or not the enum names it. A task kind
    // numbered 100 or above would get none.
    for (int kind = 0; kind < kTaskKinds; ++kind) {
        AddIfMissing(Tasks, static_cast<TaskType>(kind), {});
    }
    // Only ever grows: 5 stored missions become 8 when the content has 8, while 8 stored ones stay
    // 8 when the content has 5.
    Missions.resize(std::max(Missions.size(), content.Missions.size()));
}

void PlayerData::FitToContent() {
    const StaticData& content = *SharedData->StaticData;
    // Comes before the limits, so that each upgrade of the content already has a level when the
    // loop below looks it up.
    AddMissingEntries();
    KeepLevelInRange();
    Limit(CarIdx, 0, Utility::LastIndex(content.AllCars));
    Limit(MissionIdx, 0, Utility::LastIndex(content.Missions));
    Limit(IdleRewardLevel, 1, Utility::LastIndex(content.IdleRewardsData->Rewards));
    if (!content.TutorDependenceByStep.Contains(CurrentTutorialStep)) {
        CurrentTutorialStep = TutorialStep::SkillUse;
    }
    for (const Asset<UpgradeData>& upgrade : content.AllUpgrades) {
        Limit(UpgradesLevel[upgrade->UpgradeType], 0, HighestReachableLevel(*upgrade, content));
    }
    // Goes through pointers so that the fields themselves are changed; a list of plain ints would
    // hold copies.
    for (int* count : {&LevelTry, &EventLevelIdx, &PlayerLevel, &LoosesAmount, &IdleRewardSeconds}) {
        Limit(*count, 0, kLargestCount);
    }
    for (auto& [type, task] : Tasks) {
        Limit(task.CurrentValue, 0, kLargestCount);
    }
    Limit(MusicVolume, 0.0f, 1.0f);
    Limit(EffectsVolume, 0.0f, 1.0f);
    Currency = std::max(Currency, 0.0);
    Gasoline = std::max(Gasoline, 0.0);
}

void PlayerData::KeepLevelInRange() {
    const std::vector<Asset<ZoneData>>& zones = SharedData->StaticData->Zones;
    // The zone goes first because it picks the list that limits the level. With three zones, a
    // stored zone 7 becomes 2, and the level is then held to what zone 2 has.
    Limit(ZoneIdx, 0, Utility::LastIndex(zones));
    Limit(LevelIdx, 0, Utility::LastIndex(zones[ZoneIdx]->Levels));
}

void PlayerData::MoveToNextLevel() {
    const std::vector<Asset<ZoneData>>& zones = SharedData->StaticData->Zones;
    if (LevelIdx < Utility::LastIndex(zones.at(ZoneIdx)->Levels)) {
        ++LevelIdx;
    } else if (ZoneIdx < Utility::LastIndex(zones)) {
        ++ZoneIdx;
        LevelIdx = 0;
    }
    // Runs in each case, also when the very last level repeats, so EventLevelIdx goes on growing
    // while zone and level stand still.
    LevelTry = 0;
    ++EventLevelIdx;
}

std::optional<TutorialStep> PlayerData::FirstUnfinishedGarageStep() const {
    for (const auto step :
         {TutorialStep::BuyFlamethrower, TutorialStep::UpgradeAttack, TutorialStep::EndUpgradeTutorial}) {
        if (!TutrorialStates[step]) {
            return step;
        }
    }
    return std::nullopt;
}

} // namespace Data
