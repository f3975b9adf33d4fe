/*
 * Fills the widgets of one mission in the strip, or of one task, from values that the caller
 * passes in; the panels keep none of them, so a change shows only after another UpdateView.
 */
#include "game/screens/menu/mission_panels.hpp"

#include "engine/core/text_format.hpp"

namespace Client {
namespace {

// The casts come before the division, since 1 / 3 in integers would be 0. 3 of 4 gives 0.75, and 5
// of 4 is held at 1.
float Share(int current, int goal) {
    return Clamp01(static_cast<float>(current) / static_cast<float>(goal));
}

} // namespace

void MissionPanel::UpdateView(double reward, const Entry& entry) const {
    UpdateView(FormatText("{0:0}", reward), entry);
}

void MissionPanel::UpdateView(std::string_view reward, const Entry& entry) const {
    // Has to come first: it switches the check mark on with the rest, and IsRewardTaken then
    // decides whether that stays.
    SetStateView(true);
    rewardImage->Sprite = entry.RewardSprite;
    rewardText->SetText(reward);
    checkImageGo->SetActive(entry.IsRewardTaken);
    missionText->SetText(FormatText("Mission {0}", entry.MissionNum + 1));
    progressBarFillImage->FillAmount = Share(entry.Current, entry.Goal);
    if (entry.IsCurrentMission) {
        progressBarFillImage->Color = currentMissionColor;
    } else {
        progressBarFillImage->Color = entry.IsNextMission ? disabledMissionColor : doneMissionColor;
    }
}

void MissionPanel::SetStateView(bool state) const {
    rewardImage->Owner().SetActive(state);
    rewardText->Owner().SetActive(state);
    checkImageGo->SetActive(state);
    missionText->Owner().SetActive(state);
    view->SetActive(state);
}

void TaskPanel::UpdateView(std::string_view description, int current, int goal, const Asset<Sprite>& taskSprite,
                           bool isCarUpgrade) const {
    // Only the text is shifted: an upgrade at 2 of 5 reads 3/6, while its bar stands at 0.4.
    const int64_t first = isCarUpgrade ? 1 : 0;
    taskDescriptionText->SetText(description);
    currentAndGoalValueText->SetText(FormatText("{0}/{1}", current + first, goal + first));
    currentAndGoalValueText->Owner().SetActive(current < goal);
    checkImageGo->SetActive(current >= goal);
    progressBarFillImage->FillAmount = Share(current, goal);
    taskIcon->Sprite = taskSprite;
}

} // namespace Client
