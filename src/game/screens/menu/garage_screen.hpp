#pragma once

#include "game/controls/action_button.hpp"
#include "game/screens/menu/menu_screen.hpp"
#include "game/screens/menu/upgrade_panel.hpp"

#include <vector>

namespace Client {

struct CarProvider;

/// Sells upgrades, on cards that are joined to the car's parts by lines. Unlike other screens it is opened and closed
/// by switching its object.
class GarageScreen final : public MenuScreen {
public:
    using UpgradePanelByType = SerializableDictionary<UpgradeType, Ref<UpgradePanel>>;

    void Initialize(MainMenuUI& ui, SharedData& data, AudioService& audioService, EntityWorld& world) override;
    /// One upgrade for each card, in their order.
    void InitUpgradeData(std::vector<Asset<UpgradeData>> upgradeDatas);

    /// Fills the cards and listens to them.
    void UpdateInfo();
    void UpdateDataInfo();

    /// The point of the world, on the camera's near plane, that lies behind the card's pivot.
    Vec3 GetUpgradePanelAnchor(UpgradeType upgradeType) const;
    /// Shows the car's connector lines: from each card, by way of its bend if it has one, to the point on its part.
    void UpdateLines(const CarProvider& car) const;

    void OnEnable() override { OnShowScreen(); }
    void OnDisable() override;

private:
    void ManualStart() override;
    void OnShow();
    void OnHide();
    void OnBuyUpgrade(const UpgradeData& upgrade);
    void ClosePanel();

    UpgradePanelByType upgradePanelsByType;
    std::vector<Ref<UpgradePanel>> upgradePanels;
    Ref<ActionButton> backButton;

    std::vector<Asset<UpgradeData>> _upgradeDatas;

    FIELDS(upgradePanelsByType, upgradePanels, backButton)
};

} // namespace Client
