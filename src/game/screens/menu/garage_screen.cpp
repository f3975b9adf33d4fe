#include "game/screens/menu/garage_screen.hpp"

#include "engine/ecs/filter.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "game/components/car.hpp"
#include "game/components/ledger.hpp"
#include "game/components/missions.hpp"
#include "game/screens/main_menu_ui.hpp"
#include "game/services/analytics.hpp"

#include <utility>

namespace Client {
namespace {

using GarageCars = Filter<GarageCarTagProvider, CarProvider>;

/// Tucks a line's end under its card. In world units on the near plane.
constexpr Vec3 kLineEndShift{-0.005f, 0.0f, 0.0f};

} // namespace

void GarageScreen::Initialize(MainMenuUI& ui, SharedData& data, AudioService& audioService, EntityWorld& world) {
    MenuScreen::Initialize(ui, data, audioService, world);
    ShowScreen.Add(this, &GarageScreen::OnShow);
    HideScreen.Add(this, &GarageScreen::OnHide);
}

void GarageScreen::ManualStart() {
    ShowScreen.Add(this, &GarageScreen::UpdateInfo);
}

void GarageScreen::InitUpgradeData(std::vector<Asset<UpgradeData>> upgradeDatas) {
    _upgradeDatas = std::move(upgradeDatas);
}

void GarageScreen::UpdateInfo() {
    UpdateDataInfo();
    for (const Ref<UpgradePanel>& card : upgradePanels) {
        card->BuyUpgrade.AddUnique(this, &GarageScreen::OnBuyUpgrade);
    }
    backButton->ClickEvent.AddUnique(this, &GarageScreen::ClosePanel);
}

void GarageScreen::UpdateDataInfo() {
    for (size_t index = 0; index < _upgradeDatas.size(); ++index) {
        upgradePanels.at(index)->UpdateInfoByData(_upgradeDatas[index]);
    }
}

Vec3 GarageScreen::GetUpgradePanelAnchor(UpgradeType upgradeType) const {
    const Ref<Camera> camera = Camera::Main();
    return camera->ScreenToWorld(Vec2{upgradePanelsByType[upgradeType]->RectT().Owner().Position()}, camera->NearClip);
}

void GarageScreen::UpdateLines(const CarProvider& car) const {
    for (const auto& [type, view] : car.Upgrades) {
        if (view.Line) {
            const Vec3 cardEnd = GetUpgradePanelAnchor(type) + kLineEndShift;
            view.Line->Owner().SetActive(true);
            view.Line->Points = {view.UpgradePoint->Position(), cardEnd, cardEnd};
        }
    }
}

void GarageScreen::OnDisable() {
    for (const Ref<UpgradePanel>& card : upgradePanels) {
        card->BuyUpgrade.Remove(this, &GarageScreen::OnBuyUpgrade);
    }
    OnHideScreen();
}

void GarageScreen::OnShow() {
    for (const auto& [entity, car] : GarageCars{*_ecsWorld}) {
        PlayClick();
        car.UpdateAllViews(Player());
        UpdateLines(car);
    }
}

void GarageScreen::OnHide() {
    // Unloading the menu closes the garage too, and the world or the car may have gone first.
    if (!_ecsWorld) {
        return;
    }
    for (const auto& [entity, car] : GarageCars{*_ecsWorld}) {
        if (!car.View.Main) {
            continue;
        }
        car.UpdateAllViews(Player());
        for (const auto& [type, view] : car.Upgrades) {
            if (view.Line) {
                view.Line->Owner().SetActive(false);
            }
        }
        PlayClick();
    }
}

void GarageScreen::OnBuyUpgrade(const UpgradeData& upgrade) {
    PlayerData& player = Player();
    const UpgradeType type = upgrade.UpgradeType;

    // Paid here and not by the ledger, so that the cards below already know. The empty request refreshes the counter.
    player.Currency -= upgrade.GetPrice();
    Send(SubtractCurrencyRequest{0.0});

    const int level = ++player.UpgradesLevel[type];
    if (type == UpgradeType::AttackRange) {
        ++player.UpgradesLevel[UpgradeType::DetectRange];
    }
    EventAnalytics::OnUpgrade(type, level);

    for (const auto& [entity, car] : GarageCars{*_ecsWorld}) {
        Send(UpgradeEvent{type, car.UpdateView(player, type)});
    }
    PlayClick();
    UpdateDataInfo();
    if (const std::optional<TaskType> task = TaskForUpgrade(type)) {
        Send(TaskEvent{*task});
    }
}

void GarageScreen::ClosePanel() {
    Owner().SetActive(false);
    _ui->MainMenuScreen->SetStateOfMainMenuButtons(true);
    _ui->IdleRewardScreen->SetShowState(true);
    PlayClick();
}

} // namespace Client
