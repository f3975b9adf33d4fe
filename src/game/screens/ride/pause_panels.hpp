#pragma once

#include "engine/scene/scene_object.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "game/controls/action_button.hpp"
#include "game/data/static_data.hpp"
#include "game/data/upgrade_data.hpp"

#include <vector>

namespace Client {

/// Panels that can tell the paused player about the car. The pause screen shows none of them.
class PauseUpgradeDescriptionPanel final : public Component {
public:
    void UpdateInfoByData(const UpgradeData& upgradeData) const;

private:
    Ref<Label> descriptionText;
    Ref<Label> upgradeNameText;

    FIELDS(descriptionText, upgradeNameText)
};

/// A stat's base value and, in brackets, its value with modifiers when that is higher.
class PauseStatPanel final : public Component {
public:
    void UpdateInfoByData(const StatData& data, float value, float baseValue, bool isPercent) const;
    void UpdateInfoByDataForHp(const StatData& data, float value, float baseValue) const;

private:
    Ref<Image> iconImage;
    Ref<Label> statNameText;
    Ref<Label> valueText;
    Ref<Label> difValueText;

    FIELDS(iconImage, statNameText, valueText, difValueText)
};

/// An upgrade with a pip for each of its levels.
class PauseUpgradePanel final : public Component {
public:
    Event<const UpgradeData&, const Transform&> SelectUpgrade;

    void UpdateInfoByData(const Asset<UpgradeData>& upgradeData, int level);
    void OnDisable() override;

private:
    void SelectUpgradeClick() { SelectUpgrade.Raise(*_upgradeData, Owner()); }

    Ref<Image> frameImage;
    Ref<Image> upgradeImage;
    std::vector<Ref<SceneObject>> backgroundLevels;
    std::vector<Ref<SceneObject>> levels;
    Ref<ActionButton> selectButton;

    Asset<UpgradeData> _upgradeData;

    FIELDS(frameImage, upgradeImage, backgroundLevels, levels, selectButton)
};

} // namespace Client
