#pragma once

#include "engine/core/fields.hpp"
#include "game/data/base_data.hpp"
#include "game/data/kinds.hpp"

#include <optional>
#include <string>
#include <vector>

namespace Data {

struct TaskData {
    Client::TaskType TaskType{};
    int GoalValue = 0; ///< Counted over the whole life of the save, not from the start of the mission.
    std::string TaskDescriptionText;
    bool IsCarUpgrade = false; ///< Shown as levels, which the garage counts from 1.

    FIELDS(TaskType, GoalValue, TaskDescriptionText, IsCarUpgrade)
};

struct MissionData final : BaseDataSO {
    int Id = 0;
    std::vector<TaskData> Tasks;
    Client::MissionRewardType MissionRewardType{};
    double RewardValue = 0.0;
    bool IsCarUpgradeReward = false;
    UpgradeType RewardCarUpgrade{};

    FIELDS(Id, Tasks, MissionRewardType, RewardValue, IsCarUpgradeReward, RewardCarUpgrade)
};

/// The task that counts this upgrade's levels, if any does.
std::optional<TaskType> TaskForUpgrade(UpgradeType upgrade);

} // namespace Data
