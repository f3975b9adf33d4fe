#include "engine/core/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "game/components/car.hpp"
#include "game/components/spawning.hpp"
#include "game/data/sounds.hpp"
#include "support/game.hpp"
#include "support/sound_checks.hpp"

#include <gmock/gmock.h>

#include <algorithm>

namespace Testing {
namespace {

Scenario WithMoney(double money) {
    return InMenu().With([money](SharedData& data) { data.PlayerData->Currency = money; });
}

std::string BuyButton(UpgradeType type) {
    return ToString(type) + "Card/buyButton";
}

bool IsFirstStageShown(Game& game, UpgradeType type) {
    return game.Car().Get<CarProvider>().Upgrades[type].UpgradeViews.at(0)->IsActiveSelf();
}

TEST(Garage, BuyingChangesTheCardTheMoneyTheCarAndTheNextRide) {
    Game game{WithMoney(1000.0)};
    const UpgradeData& health = game.Data().Upgrade(UpgradeType::Health);
    const double price = health.GetPrice();
    const float promised = health.GetStatModifierValueByNextLevel();

    game.Tap("garageButton");
    EXPECT_EQ(game.Text("HealthCard/levelText"), "Level 1");
    EXPECT_THAT(game.Text("HealthCard/statText"), testing::HasSubstr(FormatText(">{0:0}</color>", promised)));
    EXPECT_FALSE(IsFirstStageShown(game, UpgradeType::Health));

    // Opening it again must not make one tap buy twice.
    game.Tap("GarageScreen/backButton");
    game.Tap("garageButton");
    game.Tap(BuyButton(UpgradeType::Health));
    EXPECT_EQ(game.Text("HealthCard/levelText"), "Level 2");
    EXPECT_EQ(game.Text("HealthCard/priceText"), FormatText("{0:0} <sprite=0>", health.GetPrice()));
    EXPECT_EQ(game.Text("moneyText"), FormatText("{0:0}", 1000.0 - price));
    EXPECT_TRUE(IsFirstStageShown(game, UpgradeType::Health));

    game.Tap("GarageScreen/backButton");
    game.StartRide();
    EXPECT_EQ(game.CarStat(StatType::Health).Value, promised);
    EXPECT_TRUE(IsFirstStageShown(game, UpgradeType::Health));
}

TEST(Garage, APurchaseFlashesWhereThePartGoesOnAndSounds) {
    Game game{WithMoney(1000.0)};
    game.Tap("garageButton");
    const Filter<SceneObjectProvider, DespawnAtTimerRequest> effects{game.World()};
    ASSERT_EQ(effects.Count(), 0);
    ASSERT_FALSE(IsPlaying(game, Sounds::UiUpgradeSound));
    game.Tap(BuyButton(UpgradeType::Health));
    ASSERT_EQ(effects.Count(), 1);
    const Vec3 part = game.Car().Get<CarProvider>().Upgrades[UpgradeType::Health].UpgradeViews.at(0)->Position();
    EXPECT_LT(glm::distance(PositionOf(effects.First()), part), 0.01f);
    EXPECT_TRUE(IsPlaying(game, Sounds::UiUpgradeSound));
}

TEST(Garage, EveryCardSellsItsOwnUpgradeAndCountsItsTask) {
    Game game{WithMoney(1e6).With([](SharedData& data) { data.PlayerData->MissionIdx = 11; })};
    game.Tap("garageButton");
    for (const Asset<UpgradeData>& upgrade : game.Data().StaticData->AllUpgrades) {
        if (upgrade->IsNotUpgraded) {
            continue;
        }
        SCOPED_TRACE(upgrade->UpgradeName);
        const int level = upgrade->GetLevel();
        game.Tap(BuyButton(upgrade->UpgradeType));
        EXPECT_EQ(upgrade->GetLevel(), level + 1);
        // The skill that is owned from the start has been counted too, once.
        EXPECT_EQ(game.Player().Tasks[TaskForUpgrade(upgrade->UpgradeType).value()].CurrentValue, level + 1);
    }
    EXPECT_EQ(game.Player().UpgradesLevel[UpgradeType::DetectRange], 1);
}

TEST(Garage, WhatIsTooDearLockedOrAtItsTopCannotBeBought) {
    Game game{WithMoney(1e6).With([](SharedData& data) {
        data.PlayerData->UpgradesLevel[UpgradeType::Armor] = data.Upgrade(UpgradeType::Armor).MaxLevel;
    })};
    game.Tap("garageButton");
    game.Wait(500ms);
    ASSERT_TRUE(game.IsShown("RocketLauncherCard/openedByMissionGo"));
    game.TapBlindly(BuyButton(UpgradeType::RocketLauncher));
    game.TapBlindly(BuyButton(UpgradeType::Armor));
    EXPECT_EQ(game.Player().Currency, 1e6);

    game.Player().Currency = game.Data().Upgrade(UpgradeType::Attack).GetPrice();
    for (const UpgradeType type : {UpgradeType::Attack, UpgradeType::Attack, UpgradeType::Health}) {
        game.TapBlindly(BuyButton(type));
    }
    EXPECT_EQ(game.Player().Currency, 0.0);
    EXPECT_EQ(game.Player().UpgradesLevel[UpgradeType::Attack], 1);
    EXPECT_EQ(game.Player().UpgradesLevel[UpgradeType::Health], 0);
}

TEST(Garage, ALockedCardNamesTheMissionWhoseRewardOpensIt) {
    for (const UpgradeType skill : {UpgradeType::Nitro, UpgradeType::AdaptiveArmor, UpgradeType::RocketLauncher}) {
        SCOPED_TRACE(ToString(skill));
        Game game{WithMoney(1e6).With([skill](SharedData& data) {
            data.PlayerData->MissionIdx = data.Upgrade(skill).OpenMissionNum - 1;
            for (auto& [type, progress] : data.PlayerData->Tasks) {
                progress.CurrentValue = 100'000;
            }
        })};
        const std::string card = ToString(skill) + "Card/";
        game.Tap("garageButton");
        game.Wait(500ms);
        ASSERT_TRUE(game.IsShown(card + "openedByMissionGo"));
        const std::string lock = game.Text(card + "openedByMissionText");
        game.Tap("GarageScreen/backButton");

        // The mission that pays now, as the mission screen names it.
        game.Tap("missionsButton");
        const std::string entry = FormatText("Mission{0}/", game.Player().MissionIdx + 1);
        const std::string paying = game.Text(entry + "missionText");
        EXPECT_THAT(game.Text(entry + "rewardText"), testing::HasSubstr(game.Data().Upgrade(skill).UpgradeName));
        game.Tap("getRewardButton");
        game.Tap("closePanelButton");
        EXPECT_EQ(lock, "Complete " + paying + " to unlock");

        // That reward is the first level, so the card opens on the second.
        EXPECT_EQ(game.Player().UpgradesLevel[skill], 1);
        game.Tap("garageButton");
        game.Wait(500ms);
        EXPECT_FALSE(game.IsShown(card + "openedByMissionGo"));
        EXPECT_EQ(game.Text(card + "levelText"), "Level 2");
        EXPECT_TRUE(game.CanTap(card + "buyButton"));
    }
}

/// Whether the point is on the car as the camera sees it, on any of its triangles.
bool IsOnCar(Game& game, const Vec2& point) {
    const Camera& camera = *Camera::Main();
    for (const MeshRenderer* renderer : game.Car().Get<CarProvider>().View.Main->FindAllInChildren<MeshRenderer>()) {
        const Mesh& mesh = *renderer->ShownMesh();
        const auto seen = [&](int index) {
            return Vec2{camera.WorldToScreen(renderer->Owner().ToWorld(mesh.Vertices()[index].Position))};
        };
        for (size_t corner = 0; corner + 2 < mesh.Triangles().size(); corner += 3) {
            const Vec2 a = seen(mesh.Triangles()[corner]);
            const Vec2 b = seen(mesh.Triangles()[corner + 1]);
            const Vec2 c = seen(mesh.Triangles()[corner + 2]);
            const auto side = [&point](const Vec2& from, const Vec2& to) {
                return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
            };
            const float ab = side(a, b);
            const float bc = side(b, c);
            const float ca = side(c, a);
            if ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0)) {
                return true;
            }
        }
    }
    return false;
}

TEST(Garage, EachCardsLeaderPointsAtItsPartAndLeavesTheCarClearAtAnyWindowSize) {
    Game game{InMenu().With([](SharedData& data) {
        for (auto& [type, level] : data.PlayerData->UpgradesLevel) {
            level = data.Upgrade(type).MaxLevel; // Every part that sticks out is on.
        }
    })};
    game.Tap("garageButton");
    const UpgradeViewsByType& views = game.Car().Get<CarProvider>().Upgrades;
    const auto shownLines = [&views] {
        return std::ranges::count_if(views,
                                     [](const auto& pair) { return pair.second.Line && pair.second.Line->IsLive(); });
    };
    EXPECT_GT(shownLines(), 0);

    for (const glm::ivec2& size : {glm::ivec2{1280, 720}, glm::ivec2{960, 720}, glm::ivec2{2400, 1080}}) {
        game.Runtime().Resize(size);
        game.Wait(3s);
        for (const auto& [type, view] : views) {
            if (view.Line) {
                SCOPED_TRACE(FormatText("{0} at {1}x{2}", type, size.x, size.y));
                const Camera& camera = *Camera::Main();
                const Vec2 start{camera.WorldToScreen(view.Line->Points.front())};
                const Vec2 end{camera.WorldToScreen(view.Line->Points.back())};
                const Vec2 part{camera.WorldToScreen(view.UpgradePoint->Position())};
                const Rect card = game.Object(ToString(type) + "Card").GetComponent<RectTransform>().ScreenRect();
                EXPECT_LT(glm::distance(start, glm::clamp(start, card.Min, card.Max)), 2.0f);
                EXPECT_FALSE(card.Contains(end)) << "a leader shows beside its card";
                EXPECT_GT(glm::dot(glm::normalize(end - start), glm::normalize(part - start)), 0.999f);
                EXPECT_LT(glm::distance(start, end), glm::distance(start, part));
                for (float share = 0.0f; share <= 1.0f; share += 0.1f) {
                    const Vec2 point = glm::mix(start, end, share);
                    EXPECT_FALSE(IsOnCar(game, point))
                        << "the leader crosses the car at " << point.x << ", " << point.y;
                }
            }
        }
    }
    game.Tap("GarageScreen/backButton");
    EXPECT_EQ(shownLines(), 0);
}

} // namespace
} // namespace Testing
