/*
 * Adds incoming task events to the player's counters and judges the current mission against them.
 * CheckMissionSystem's Init supplies CurrentMissionData, and without it events are still counted
 * but no mission is judged.
 */
#include "game/systems/progress/mission_systems.hpp"

#include "game/utility/numbers.hpp"

#include <algorithm>

namespace Client {

void CheckMissionSystem::Init() {
    _data->RuntimeData->CurrentMissionData = _data->StaticData->Missions.at(_data->PlayerData->MissionIdx);
}

void CheckMissionSystem::Run() {
    // Only clears the requests; the mission found in Init stays in place.
    for (const Entity request : _startRequestFilter) {
        request.Remove<CheckMissionRequest>();
    }
}

void ProgressMissionSystem::UpdateInfo() {
    for (auto [entity, task] : _filter) {
        int& count = _data->PlayerData->Tasks[task.TaskType].CurrentValue;
        // A Value of zero stands for one occurrence: a count of 4 becomes 5, while a Value of 3
        // makes it 7.
        count = Utility::TruncateToInt(static_cast<double>(count) + (task.Value == 0 ? 1 : task.Value));
        entity.Remove<TaskEvent>(); // One from before the first frame would be counted again in that frame.
        JudgeCurrentMission();
    }
}

void ProgressMissionSystem::JudgeCurrentMission() const {
    RuntimeData& run = *_data->RuntimeData;
    PlayerData& player = *_data->PlayerData;
    if (run.IsCurrentMissionCompleted || !run.CurrentMissionData) {
        return;
    }
    const std::vector<TaskData>& tasks = run.CurrentMissionData->Tasks;
    PlayerData::MissionProgressData& progress = player.Missions.at(player.MissionIdx);
    // Counted afresh from the totals each time, so repeated judging cannot count a task twice. A
    // mission with no tasks is complete at the first event, since 0 equals 0.
    progress.CompletedCounter = static_cast<int>(std::ranges::count_if(
        tasks, [&player](const TaskData& task) { return player.Tasks[task.TaskType].CurrentValue >= task.GoalValue; }));
    if (progress.CompletedCounter == std::ssize(tasks)) {
        run.IsCurrentMissionCompleted = true;
        progress.IsCompleted = true;
    }
}

} // namespace Client
