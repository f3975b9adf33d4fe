#pragma once

#include "engine/scene/scene_object.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "game/utility/namespaces.hpp"

#include <string_view>

namespace Client {

/// One mission in the strip.
class MissionPanel final : public Component {
public:
    struct Entry {
        int MissionNum = 0; ///< From 0.
        int Current = 0;    ///< Tasks that are done.
        int Goal = 0;
        Asset<Sprite> RewardSprite;
        bool IsNextMission = false; ///< Any that comes after the current one.
        bool IsCurrentMission = false;
        bool IsRewardTaken = false;
    };

    void UpdateView(double reward, const Entry& entry) const;
    void UpdateView(std::string_view reward, const Entry& entry) const;
    void SetStateView(bool state) const;

private:
    Ref<Label> rewardText;
    Ref<Label> missionText;
    Ref<SceneObject> checkImageGo;
    Ref<Image> rewardImage;
    Ref<Image> progressBarFillImage;
    Ref<SceneObject> view;
    Color currentMissionColor;
    Color disabledMissionColor;
    Color doneMissionColor;

    FIELDS(rewardText, missionText, checkImageGo, rewardImage, progressBarFillImage, view, currentMissionColor,
           disabledMissionColor, doneMissionColor)
};

/// One task of the current mission.
class TaskPanel final : public Component {
public:
    /// A car upgrade counts its levels from 1, as its card does.
    void UpdateView(std::string_view description, int current, int goal, const Asset<Sprite>& taskSprite,
                    bool isCarUpgrade) const;

private:
    Ref<Label> taskDescriptionText;
    Ref<Label> currentAndGoalValueText;
    Ref<SceneObject> checkImageGo;
    Ref<Image> progressBarFillImage;
    Ref<Image> taskIcon;

    FIELDS(taskDescriptionText, currentAndGoalValueText, checkImageGo, progressBarFillImage, taskIcon)
};

} // namespace Client
