#pragma once

#include "engine/core/rect.hpp"
#include "game/controls/action_button.hpp"
#include "game/screens/menu/menu_screen.hpp"
#include "game/screens/menu/upgrade_panel.hpp"

#include <vector>

namespace Engine {
class MeshRenderer;
} // namespace Engine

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
    /// Shows the car's connector lines: from each card, a short leader toward its part that stops before the car.
    void UpdateLines(const CarProvider& car);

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

    // Kept from frame to frame, so that the lines, drawn every frame, allocate nothing.
    std::vector<MeshRenderer*> _carRenderers;
    std::vector<Rect> _carBoxes;

    FIELDS(upgradePanelsByType, upgradePanels, backButton)
};

} // namespace Client
