#include "game/screens/menu/garage_screen.hpp"

#include "engine/animation/animator.hpp"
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

constexpr AnimatorParameter kIsShopping{"IsShopping"};

/// The turret comes to rest while the cards are open, so that the lines to what is bolted onto it hold still.
void HoldTurret(const CarProvider& car, bool isHeld) {
    if (Animator* animator = car.View.Main->Parent()->FindComponent<Animator>()) {
        animator->SetBool(kIsShopping, isHeld);
    }
}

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
        if (!view.Line) {
            continue;
        }
        view.Line->Owner().SetActive(true);
        // The line lays each point on the screen where it is seen, so that the part's own place is its end. Three
        // points at most, as the content gives it, so that refilling it allocates nothing.
        std::vector<Vec3>& points = view.Line->Points;
        points.clear();
        points.push_back(GetUpgradePanelAnchor(type));
        if (view.LineBend) {
            points.push_back(view.LineBend->Position());
        }
        points.push_back(view.UpgradePoint->Position());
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
        HoldTurret(car, true);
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
        HoldTurret(car, false);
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
    Data->SaveSoon();
}

void GarageScreen::ClosePanel() {
    Owner().SetActive(false);
    _ui->MainMenuScreen->SetStateOfMainMenuButtons(true);
    _ui->IdleRewardScreen->SetShowState(true);
    PlayClick();
}

} // namespace Client
