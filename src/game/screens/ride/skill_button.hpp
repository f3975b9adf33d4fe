#pragma once

#include "engine/scene/scene_object.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "game/controls/action_button.hpp"
#include "game/data/upgrade_data.hpp"

namespace Client {

/// One skill on the ride display. A tap starts its work time and its reload side by side. The cover keeps taps away
/// until both are over and there is energy enough.
class SkillButton final : public Component {
public:
    Event<const UpgradeData&> UseSkill;
    Event<const UpgradeData&> Reloaded; ///< Raised when the work time is over.

    /// A skill that has not been bought is hidden.
    void UpdateInfoByData(const Asset<UpgradeData>& upgradeData);
    void SetActivated(float currentEnergy);
    void SetActivatedByState(bool state) { cover->SetActive(state); }

    UpgradeType Skill() const { return _upgradeData->UpgradeType; }
    bool IsUsable() const { return Owner().IsActiveInHierarchy() && !cover->IsActiveSelf(); }

private:
    void OnUseSkill();
    Task<> Work();
    void StartReload();
    void UpdateCover();

    Ref<Label> skillNameText;
    Ref<Label> energyText;
    Ref<ActionButton> skillButton;
    Ref<Image> skillImage;
    Ref<SceneObject> activatedBorder;
    Ref<SceneObject> cover;
    Ref<Image> reloadImage;

    Asset<UpgradeData> _upgradeData;
    bool _isReloading = false;         ///< From the tap until the work time is over.
    bool _reloadingInProgress = false; ///< While the reload's fill runs down.
    float _currentEnergy = 0.0f;

    FIELDS(skillNameText, energyText, skillButton, skillImage, activatedBorder, cover, reloadImage)
};

} // namespace Client
