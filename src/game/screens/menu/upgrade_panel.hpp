#pragma once

#include "engine/scene/scene_object.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "game/controls/action_button.hpp"
#include "game/data/upgrade_data.hpp"

namespace Client {

/// One upgrade's card in the garage. Its two covers are all that keeps the player from buying what cannot be bought.
class UpgradePanel final : public Component {
public:
    Event<const UpgradeData&> BuyUpgrade;

    const RectTransform& RectT() const { return *rectT; }
    void UpdateInfoByData(const Asset<UpgradeData>& upgradeData);
    void BuySkillImpact() const {}
    /// Freezes the card, slightly enlarged, as a picture of itself.
    void Dumming() const;

    void OnDisable() override;

private:
    void BuyUpgradeClick() { BuyUpgrade.Raise(*_upgradeData); }

    Ref<Image> panelImage;
    Ref<Image> upgradeImage;
    Ref<Image> upgradeImage2; ///< The second image and name are those on the lock.
    Ref<Label> nameText;
    Ref<Label> nameText2;
    Ref<Label> levelText;
    Ref<Label> statText;
    Ref<ActionButton> buyButton;
    Ref<Label> priceText;
    Ref<SceneObject> coverGo;
    Ref<SceneObject> openedByMissionGo;
    Ref<Label> openedByMissionText;
    Ref<RectTransform> rectT;

    Asset<UpgradeData> _upgradeData;
    bool _isAlreadyBought = false;

    FIELDS(panelImage, upgradeImage, upgradeImage2, nameText, nameText2, levelText, statText, buyButton, priceText,
           coverGo, openedByMissionGo, openedByMissionText, rectT)
};

} // namespace Client
