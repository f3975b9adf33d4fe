/*
 * Fills the panels that describe upgrades and stats. PauseUpgradePanel alone keeps its data,
 * because a later tap raises SelectUpgrade with it. It hooks the button when filled and unhooks it
 * when disabled, so it needs filling again before taps count once more.
 */
#include "game/screens/ride/pause_panels.hpp"

#include "engine/core/log.hpp"
#include "engine/core/text_format.hpp"
#include "game/utility/formatting.hpp"

namespace Client {

void PauseUpgradeDescriptionPanel::UpdateInfoByData(const UpgradeData& upgradeData) const {
    descriptionText->SetText(upgradeData.UpgradeDescription);
    upgradeNameText->SetText(upgradeData.UpgradeName);
}

void PauseStatPanel::UpdateInfoByData(const StatData& data, float value, float baseValue, bool isPercent) const {
    // Percent stats come as fractions: 0.25 is scaled to 25 before it is formatted.
    const float scale = isPercent ? 100.0f : 1.0f;
    statNameText->SetText(data.StatName);
    iconImage->Sprite = data.StatSprite;
    valueText->SetText(FormatText(isPercent ? "%{0}" : "{0}", Utility::Format(baseValue * scale)));
    difValueText->Owner().SetActive(value > baseValue);
    difValueText->SetText(FormatText(isPercent ? "[%{0}]" : "[{0}]", Utility::Format(value * scale)));
}

void PauseStatPanel::UpdateInfoByDataForHp(const StatData& data, float value, float baseValue) const {
    Log::Info(FormatText("SSS {0} {1} {2}", data.StatType, value, baseValue));
    UpdateInfoByData(data, value, baseValue, false);
}

void PauseUpgradePanel::UpdateInfoByData(const Asset<UpgradeData>& upgradeData, int level) {
    Owner().SetActive(true);
    _upgradeData = upgradeData;
    upgradeImage->Sprite = upgradeData->UpgradeSprite;
    // Refilling an active panel must not add a second handler, or one tap would raise
    // SelectUpgrade twice.
    selectButton->ClickEvent.AddUnique(this, &PauseUpgradePanel::SelectUpgradeClick);
    // With a MaxLevel of 5 and level 2, five backgrounds show and the first two are filled.
    // `levels` needs at least as many entries as `backgroundLevels`, or at() throws.
    for (int pip = 0; pip < std::ssize(backgroundLevels); ++pip) {
        backgroundLevels[pip]->SetActive(pip < upgradeData->MaxLevel);
        levels.at(pip)->SetActive(pip < level);
    }
}

void PauseUpgradePanel::OnDisable() {
    selectButton->ClickEvent.Remove(this, &PauseUpgradePanel::SelectUpgradeClick);
}

} // namespace Client
