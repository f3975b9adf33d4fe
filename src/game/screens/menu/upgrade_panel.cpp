/*
 * Fills an upgrade's card with its picture, level, price and gain, and sets which covers lie over
 * it. UpdateInfoByData can be repeated on the same card, since the buy handler is added only once.
 * A press is merely passed on as BuyUpgrade, so the card shows a new level only when it is given
 * data again. OnDisable takes the handler off, and the button stays without it until the next
 * UpdateInfoByData.
 */
#include "game/screens/menu/upgrade_panel.hpp"

#include "engine/async/tween.hpp"
#include "engine/core/text_format.hpp"
#include "game/utility/formatting.hpp"

#include <string>

namespace Client {
namespace {

/// What the upgrade gives now, and what it will give after a purchase.
std::string DescribeGain(const UpgradeData& upgrade) {
    // Checked before the kind of stat, so an upgrade with this flag shows seconds whatever its
    // StatType is.
    if (upgrade.IsUpgradeSkillWorkingTime) {
        return FormatText("{0:0.0}s. -> <color=#3AC400>{1:0.0}s.</color>", upgrade.GetSkillWorkTime(),
                          upgrade.GetSkillWorkTimeByNextLevel());
    }
    const float now = upgrade.GetStatModifierValueByLevel();
    const float next = upgrade.GetStatModifierValueByNextLevel();
    if (upgrade.IsStatIsPercent) {
        // Percentages are stored as shares: 0.15 now and 0.2 next read as 15% -> 20%.
        return FormatText("{0:0}% -> <color=#3AC400>{1:0}%</color>", now * 100.0f, next * 100.0f);
    }
    // Keeps two decimals, as a step from 0.25 to 0.30 would read 0 -> 0 in whole numbers.
    if (upgrade.StatType == StatType::Energy) {
        return FormatText("{0:0.00} -> <color=#3AC400>{1:0.00}</color>", now, next);
    }
    return FormatText("{0:0} -> <color=#3AC400>{1:0}</color>", now, next);
}

} // namespace

void UpgradePanel::UpdateInfoByData(const Asset<UpgradeData>& upgradeData) {
    _upgradeData = upgradeData;
    _isAlreadyBought = false;

    const UpgradeData& upgrade = *upgradeData;
    upgradeImage->Sprite = upgrade.UpgradeSprite;
    upgradeImage2->Sprite = upgrade.UpgradeSprite;
    nameText->SetText(upgrade.UpgradeName);
    nameText2->SetText(upgrade.UpgradeName);
    levelText->SetText(FormatText("Level {0}", upgrade.GetLevel() + 1));
    priceText->SetText(Utility::Format(upgrade.GetPrice()) + " <sprite=0>");
    statText->SetText(DescribeGain(upgrade));
    buyButton->ClickEvent.AddUnique(this, &UpgradePanel::BuyUpgradeClick);

    if (upgrade.IsOpenByMission) {
        // The card opens once the reward of the mission at index OpenMissionNum - 1 is collected, and the mission
        // screen counts missions from 1.
        openedByMissionText->SetText(FormatText("Complete Mission {0} to unlock", upgrade.OpenMissionNum));
        openedByMissionGo->SetActive(!upgrade.IsOpenedByMission());
    }
    coverGo->SetActive(!upgrade.CanBuyIt());
}

void UpgradePanel::Dumming() const {
    constexpr float kScale = 1.1f;

    buyButton->SetEnabled(false);
    if (Animator* animator = Owner().FindComponent<Animator>()) {
        animator->SetEnabled(false);
    }
    // The animator and any tween could go on changing the scale, so both are dealt with before it
    // is set.
    Tweens::Rewind(Owner());
    Owner().SetLocalScale(Vec3{kScale});
}

void UpgradePanel::OnDisable() {
    buyButton->ClickEvent.Remove(this, &UpgradePanel::BuyUpgradeClick);
}

} // namespace Client
