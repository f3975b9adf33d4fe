/*
 * A menu screen that works from data handed to it. The missions and the upgrades are stored first,
 * and InitMissionData then picks the current mission and draws. Later openings draw again from the
 * player's progress, without new data.
 */
#pragma once

#include "engine/widgets/rect_transform.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "game/controls/action_button.hpp"
#include "game/screens/menu/menu_screen.hpp"
#include "game/screens/menu/mission_panels.hpp"

#include <vector>

namespace Client {

/// The current mission's tasks, a strip of all missions, and the button that collects the reward.
class MissionScreen final : public MenuScreen {
public:
    using RewardSpriteByMissionRewardType = SerializableDictionary<MissionRewardType, Asset<Sprite>>;

    // Stores the list without drawing. A mission's index in it is also the index of its progress
    // in the player's data and of its panel in the strip.
    void InitMissionsData(const std::vector<Asset<MissionData>>& missions) { _missionsData = missions; }
    // Has to be in place before the strip is drawn if a mission rewards an upgrade, whose name and
    // sprite are looked up here.
    void InitCarUpgradeForMissionReward(const StaticData::UpgradeDataByUpgradeType& upgrades) {
        _upgradeDataByUpgradeType = upgrades;
    }
    /// Shows this mission as the current one.
    void InitMissionData(const Asset<MissionData>& missionData, int missionIdx);
    void UpdateView();

private:
    void ManualStart() override;
    void OnClosePanelButtonClick() { SetShowState(false); }
    void OnGetRewardButtonClick();
    void PayReward(const MissionData& mission);
    bool IsRewardDue() const;

    void ShowTasks() const;
    void ShowStrip() const;
    void ScrollToCurrentMission() const;
    const Asset<Sprite>& GetRewardSprite(int missionIdx) const;

    Ref<ActionButton> getRewardButton;
    Ref<ActionButton> closePanelButton;
    // Matched by index to the current mission's tasks, so there must be enough for the longest
    // mission.
    std::vector<Ref<TaskPanel>> taskPanels;
    // Matched by index to the missions, at least one for each.
    std::vector<Ref<MissionPanel>> missionPanels;
    std::vector<Ref<RectTransform>> items; ///< The entries of the strip.
    Ref<RectTransform> content;
    Ref<RectTransform> tasksContent;
    Ref<ScrollView> scrollRect;
    RewardSpriteByMissionRewardType rewardSprites;

    Asset<MissionData> _currentMissionData;
    int _currentMissionDataIdx = 0;
    std::vector<Asset<MissionData>> _missionsData;
    StaticData::UpgradeDataByUpgradeType _upgradeDataByUpgradeType;

    FIELDS(getRewardButton, closePanelButton, taskPanels, missionPanels, items, content, tasksContent, scrollRect,
           rewardSprites)
};

} // namespace Client
