#include "game/screens/menu/garage_screen.hpp"

#include "engine/core/screen.hpp"
#include "engine/ecs/filter.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/components/car.hpp"
#include "game/components/ledger.hpp"
#include "game/components/missions.hpp"
#include "game/screens/main_menu_ui.hpp"
#include "game/services/analytics.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Client {
namespace {

using GarageCars = Filter<GarageCarTagProvider, CarProvider>;

// A card's line is a short leader toward its part that stops before the car, so that the car stays clear. In pixels
// of a picture that is 720 high.
constexpr float kLongestLeader = 120.0f;
constexpr float kShortestLeader = 20.0f;
constexpr float kLeaderClearance = 10.0f;

/// Where the car is on screen: the box around each of its meshes, so that the gaps between its parts stay open.
void FindCarOnScreen(const CarProvider& car, const Camera& camera, std::vector<MeshRenderer*>& renderers,
                     std::vector<Rect>& boxes) {
    boxes.clear();
    if (!car.View.Main) {
        return;
    }
    car.View.Main->FindAllInChildren(renderers);
    for (const MeshRenderer* renderer : renderers) {
        const Mesh* mesh = renderer->ShownMesh();
        if (!mesh || mesh->Vertices().empty()) {
            continue;
        }
        Rect box{Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}};
        for (const MeshVertex& vertex : mesh->Vertices()) {
            const Vec2 seen{camera.WorldToScreen(renderer->Owner().ToWorld(vertex.Position))};
            box = {glm::min(box.Min, seen), glm::max(box.Max, seen)};
        }
        boxes.push_back(box);
    }
}

/// How far a ray goes until it enters the box: 0 when it starts inside, and infinity when it misses.
float DistanceUntil(const Rect& box, const Vec2& from, const Vec2& direction) {
    float enter = 0.0f;
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(direction[axis]) < kShortestDirection) {
            if (from[axis] < box.Min[axis] || from[axis] > box.Max[axis]) {
                return std::numeric_limits<float>::infinity();
            }
            continue;
        }
        const float first = (box.Min[axis] - from[axis]) / direction[axis];
        const float second = (box.Max[axis] - from[axis]) / direction[axis];
        enter = std::max(enter, std::min(first, second));
        leave = std::min(leave, std::max(first, second));
    }
    return enter <= leave ? enter : std::numeric_limits<float>::infinity();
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

void GarageScreen::UpdateLines(const CarProvider& car) {
    const Ref<Camera> camera = Camera::Main();
    const float pixel = static_cast<float>(Screen::Size().y) / static_cast<float>(Screen::kFirstSize.y);
    FindCarOnScreen(car, *camera, _carRenderers, _carBoxes);
    for (const auto& [type, view] : car.Upgrades) {
        if (!view.Line) {
            continue;
        }
        const Vec2 card{upgradePanelsByType[type]->RectT().Owner().Position()};
        const Vec2 toPart = Vec2{camera->WorldToScreen(view.UpgradePoint->Position())} - card;
        const Vec2 direction = glm::length(toPart) > kShortestDirection ? glm::normalize(toPart) : Vec2{};

        float room = glm::length(toPart);
        for (const Rect& box : _carBoxes) {
            room = std::min(room, DistanceUntil(box, card, direction));
        }
        // Never into the car: a card that nearly touches it keeps its leader under itself.
        const float reach = std::min(
            room, std::max(std::min(kLongestLeader * pixel, room - kLeaderClearance * pixel), kShortestLeader * pixel));

        view.Line->Owner().SetActive(true);
        // It starts at the card's pivot, which is just inside the card, so that it comes out from under the card.
        view.Line->Points = {GetUpgradePanelAnchor(type),
                             camera->ScreenToWorld(card + direction * reach, camera->NearClip)};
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
    Data->SaveSoon();
}

void GarageScreen::ClosePanel() {
    Owner().SetActive(false);
    _ui->MainMenuScreen->SetStateOfMainMenuButtons(true);
    _ui->IdleRewardScreen->SetShowState(true);
    PlayClick();
}

} // namespace Client
