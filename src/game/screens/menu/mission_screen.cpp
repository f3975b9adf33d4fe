/*
 * Draws the current mission's tasks and the strip of missions, and pays the reward once the tasks
 * are done. All drawing goes through UpdateView, which runs on ShowScreen and after
 * InitMissionData, and does nothing until both a current mission and the list of missions are set.
 * Collecting a reward pays it, marks the mission, moves the player on and ends in InitMissionData
 * again, so the new state is drawn by the same path.
 */
#include "game/screens/menu/mission_screen.hpp"

#include "engine/async/tween.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text_format.hpp"
#include "engine/widgets/layout.hpp"
#include "game/components/ledger.hpp"
#include "game/components/missions.hpp"
#include "game/screens/main_menu_ui.hpp"
#include "game/utility/collections.hpp"

#include <algorithm>
#include <optional>

namespace Client {
namespace {

/// A reward counts towards the missions only when it raises a skill, whatever else the upgrade has a task for.
std::optional<TaskType> SkillTaskOf(UpgradeType reward) {
    // The default matters: a reward of a type not listed here still raises its level in PayReward,
    // but sends no task event.
    switch (reward) {
    case UpgradeType::SpeedUpMachineGun:
    case UpgradeType::Nitro:
    case UpgradeType::Flamethrower:
    case UpgradeType::AdaptiveArmor:
    case UpgradeType::RocketLauncher: return TaskForUpgrade(reward);
    default: return std::nullopt;
    }
}

} // namespace

void MissionScreen::ManualStart() {
    ShowScreen.Add(this, &MissionScreen::UpdateView);
    getRewardButton->ClickEvent.Add(this, &MissionScreen::OnGetRewardButtonClick);
    Log::Info(FormatText("closePanelButton {0}", closePanelButton->Owner().Name));
    closePanelButton->ClickEvent.Add(this, &MissionScreen::OnClosePanelButtonClick);
}

void MissionScreen::InitMissionData(const Asset<MissionData>& missionData, int missionIdx) {
    _currentMissionData = missionData;
    _currentMissionDataIdx = missionIdx;
    UpdateView();
}

void MissionScreen::UpdateView() {
    if (!_currentMissionData || _missionsData.empty()) {
        return;
    }
    ShowTasks();
    ShowStrip();
    ScrollToCurrentMission();
    getRewardButton->SetInteractable(IsRewardDue());
}

// Progress is kept by the player for each task type, and going past the goal counts as done too. A
// mission without tasks passes all_of at once. The IsRewardTaken check is what disables the button
// after the last mission, which stays current once its reward is collected.
bool MissionScreen::IsRewardDue() const {
    const PlayerData& player = Player();
    const auto isDone = [&player](const TaskData& task) {
        return player.Tasks[task.TaskType].CurrentValue >= task.GoalValue;
    };
    return std::ranges::all_of(_currentMissionData->Tasks, isDone) &&
           !player.Missions.at(_currentMissionDataIdx).IsRewardTaken;
}

void MissionScreen::ShowTasks() const {
    const std::vector<TaskData>& tasks = _currentMissionData->Tasks;
    // With 4 panels and 3 tasks the last panel is hidden. More tasks than panels would make at()
    // in the second loop throw.
    for (size_t index = 0; index < taskPanels.size(); ++index) {
        taskPanels[index]->Owner().SetActive(index < tasks.size());
    }
    for (size_t index = 0; index < tasks.size(); ++index) {
        const TaskData& task = tasks[index];
        taskPanels.at(index)->UpdateView(task.TaskDescriptionText, Player().Tasks[task.TaskType].CurrentValue,
                                         task.GoalValue, Data->StaticData->TaskSprites[task.TaskType],
                                         task.IsCarUpgrade);
    }
}

void MissionScreen::ShowStrip() const {
    // Clears the parts of every panel, so that those without a mission stay blank. UpdateView
    // switches the parts on again for the others.
    for (const Ref<MissionPanel>& panel : missionPanels) {
        panel->SetStateView(false);
    }
    for (int index = 0; index < std::ssize(_missionsData); ++index) {
        const MissionData& mission = *_missionsData[index];
        const PlayerData::MissionProgressData& progress = Player().Missions.at(index);
        // With the current index at 2, missions 0 and 1 have neither flag set and get the done
        // colour, 2 gets the current one, and 3 onwards the disabled one.
        const MissionPanel::Entry entry{.MissionNum = index,
                                        .Current = progress.CompletedCounter,
                                        .Goal = static_cast<int>(mission.Tasks.size()),
                                        .RewardSprite = GetRewardSprite(index),
                                        .IsNextMission = index > _currentMissionDataIdx,
                                        .IsCurrentMission = index == _currentMissionDataIdx,
                                        .IsRewardTaken = progress.IsRewardTaken};
        const MissionPanel& panel = *missionPanels.at(index);
        if (mission.IsCarUpgradeReward) {
            panel.UpdateView(_upgradeDataByUpgradeType[mission.RewardCarUpgrade]->UpgradeName, entry);
        } else {
            panel.UpdateView(mission.RewardValue, entry);
        }
        panel.Owner().SetActive(true);
    }
}

void MissionScreen::ScrollToCurrentMission() const {
    constexpr float kRightEnd = 1.0f;
    constexpr float kLookBack = 0.05f; // Leaves the mission before it in view.
    constexpr float kSeconds = 0.2f;

    ScrollView& strip = *scrollRect;
    tasksContent->SetAnchoredPosition({});
    // ShowStrip has just switched panels on and off, so the layout is brought up to date before
    // the strip is placed.
    RebuildLayout(*content);
    strip.SetHorizontalPosition(kRightEnd);
    // The strip jumps to its right end and glides back from there. With 10 items and index 4 the
    // goal is 4 / 10 - 0.05 = 0.35.
    const float goal = static_cast<float>(_currentMissionDataIdx) / static_cast<float>(items.size()) - kLookBack;
    Tweens::Between(strip, kRightEnd, goal, kSeconds, [&strip](float place) { strip.SetHorizontalPosition(place); });
}

const Asset<Sprite>& MissionScreen::GetRewardSprite(int missionIdx) const {
    const MissionData& mission = *_missionsData.at(missionIdx);
    if (mission.MissionRewardType == MissionRewardType::CarUpgrade) {
        return _upgradeDataByUpgradeType[mission.RewardCarUpgrade]->UpgradeSprite;
    }
    return rewardSprites[mission.MissionRewardType];
}

void MissionScreen::OnGetRewardButtonClick() {
    PlayerData& player = Player();
    // Goes by the player's own index, not by the mission on display. Paying and marking both need
    // the old index, so it moves on only after them.
    PayReward(*_missionsData.at(player.MissionIdx));
    player.Missions.at(player.MissionIdx).IsRewardTaken = true;
    // Stops at the last mission: with 5 missions, index 4 stays 4, and the redraw below finds its
    // reward taken and disables the button.
    player.MissionIdx = std::min(player.MissionIdx + 1, Utility::LastIndex(_missionsData));

    // The runtime data holds the current mission as well, and has to change together with the
    // player's index.
    Run().CurrentMissionData = _missionsData[player.MissionIdx];
    Run().IsCurrentMissionCompleted = false;
    InitMissionData(Run().CurrentMissionData, player.MissionIdx);
    _ui->MainMenuScreen->MissionAttentionGo().SetActive(false);
    PlayClick();
    Data->SaveSoon();
}

// Money and gasoline go out as requests, but an upgrade's level is raised right here, which is why
// the matching task event is sent here too.
void MissionScreen::PayReward(const MissionData& mission) {
    switch (mission.MissionRewardType) {
    case MissionRewardType::Money: Send(AddCurrencyRequest{mission.RewardValue}); break;
    case MissionRewardType::Gasoline: Send(AddGasolineRequest{mission.RewardValue}); break;
    case MissionRewardType::CarUpgrade:
        ++Player().UpgradesLevel[mission.RewardCarUpgrade];
        if (const std::optional<TaskType> task = SkillTaskOf(mission.RewardCarUpgrade)) {
            Send(TaskEvent{*task});
        }
        break;
    }
}

} // namespace Client
