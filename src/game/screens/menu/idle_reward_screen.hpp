#pragma once

#include "engine/scene/scene_object.hpp"
#include "engine/widgets/label.hpp"
#include "game/controls/action_button.hpp"
#include "game/screens/menu/idle_reward_upgrade_panel.hpp"
#include "game/screens/menu/menu_screen.hpp"

namespace Client {

/// The offline reward, beside the main menu: one panel collects its money, the other raises its level for fuel.
class IdleRewardScreen final : public MenuScreen {
public:
    void InitData(const Asset<IdleRewardsData>& idleRewardsData, int idleRewardLevel);
    /// `seconds` have gone by since the last collection.
    void UpdateTimer(int seconds);
    void UpdateInfo();
    void UpdateButtons();

    void SetUpgradesShowState(bool state) { upgradePanel->SetActive(state); }
    void SetInfoShowState(bool state) { infoPanel->SetActive(state); }

private:
    void ManualStart() override;
    void OnCollectButtonClick();
    void OnUpgradeButtonClick();
    void OnOpenUpgradeButtonClick() { SwitchPanels(true); }
    void OnHideUpgradesButtonClick() { SwitchPanels(false); }
    void SwitchPanels(bool showsUpgrades);

    const IdleRewardConfig& Reward() const { return _idleRewardsData->Rewards.at(_idleRewardLevel); }
    /// With the fraction of a coin.
    float MoneyFor(int seconds) const;
    bool HasNextLevel() const;
    bool CanUpgrade() const;

    Ref<ActionButton> collectButton;
    Ref<ActionButton> openUpgradesButton;
    Ref<ActionButton> upgradeButton;
    Ref<ActionButton> hideUpgradesButton;
    Ref<Label> upgradePriceText;
    Ref<Label> timeText;
    Ref<Label> lootInTimeText;
    Ref<SceneObject> upgradePanel;
    Ref<SceneObject> infoPanel;
    Ref<Label> lootedText;
    Ref<IdleRewardUpgradePanel> currentUpgradePanel;
    Ref<IdleRewardUpgradePanel> nextUpgradePanel;

    Asset<IdleRewardsData> _idleRewardsData;
    int _idleRewardLevel = 0;
    int _seconds = 0;
    float notWhole = 0.0f; ///< Fractions of coins, carried from one collection to the next. Not saved.

    FIELDS(collectButton, openUpgradesButton, upgradeButton, hideUpgradesButton, upgradePriceText, timeText,
           lootInTimeText, upgradePanel, infoPanel, lootedText, currentUpgradePanel, nextUpgradePanel)
};

} // namespace Client
