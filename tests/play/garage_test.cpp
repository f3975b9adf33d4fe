/*
 * Covers buying in the garage: cards, prices, locks, the parts that appear on the car, and the
 * lines that lead from the cards to those parts. The purchase tests tap the cards and compare
 * texts, wallet, saved levels and the next ride. For the lines, CarOnScreen projects the car's
 * triangles to the screen, Seen does the same for a line, and FirstFault and Cross look for places
 * where a line runs over the wrong thing.
 */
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
#include <limits>
#include <map>
#include <optional>
#include <set>

namespace Testing {
namespace {

Scenario WithMoney(double money) {
    return InMenu().With([money](SharedData& data) { data.PlayerData->Currency = money; });
}

// UpgradeType::Health gives HealthCard/buyButton; the cards are named after their upgrade type
// throughout.
std::string BuyButton(UpgradeType type) {
    return ToString(type) + "Card/buyButton";
}

bool IsFirstStageShown(Game& game, UpgradeType type) {
    return game.Car().Get<CarProvider>().Upgrades[type].UpgradeViews.at(0)->IsActiveSelf();
}

TEST(Garage, BuyingChangesTheCardTheMoneyTheCarAndTheNextRide) {
    Game game{WithMoney(1000.0)};
    const UpgradeData& health = game.Data().Upgrade(UpgradeType::Health);
    // Price and promise are read before the purchase, since both answer for the next level and
    // change as soon as this one is bought.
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
    // After the purchase GetPrice already gives the price of the level after, which is what the
    // card has to show, while the wallet has lost the old price.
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
    // Effects are told apart by their timed removal. There is none before the purchase, so the
    // single one found afterwards belongs to it.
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
    // A mission this far on leaves the skills unlocked, so each card can be bought.
    Game game{WithMoney(1e6).With([](SharedData& data) { data.PlayerData->MissionIdx = 11; })};
    game.Tap("garageButton");
    for (const Asset<UpgradeData>& upgrade : game.Data().StaticData->AllUpgrades) {
        // Upgrades marked this way are not for sale and are passed over.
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
    // The lock must be seen first, or the tap below would also do nothing if the card were simply
    // missing.
    ASSERT_TRUE(game.IsShown("RocketLauncherCard/openedByMissionGo"));
    game.TapBlindly(BuyButton(UpgradeType::RocketLauncher));
    game.TapBlindly(BuyButton(UpgradeType::Armor));
    EXPECT_EQ(game.Player().Currency, 1e6);

    // The money covers exactly one level of Attack. The first tap spends it all, so the second
    // Attack and the Health find an empty wallet.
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
            // MissionIdx counts from 0 and OpenMissionNum from 1, so this makes the mission that
            // opens the skill the current one, with its reward still to be taken.
            data.PlayerData->MissionIdx = data.Upgrade(skill).OpenMissionNum - 1;
            for (auto& [type, progress] : data.PlayerData->Tasks) {
                // Far above what the tasks ask for, so that the mission is complete and its reward
                // can be claimed at once.
                progress.CurrentValue = 100'000;
            }
        })};
        const std::string card = ToString(skill) + "Card/";
        game.Tap("garageButton");
        game.Wait(500ms);
        ASSERT_TRUE(game.IsShown(card + "openedByMissionGo"));
        // The text is kept because the lock is gone by the time it is compared with the mission's
        // name.
        const std::string lock = game.Text(card + "openedByMissionText");
        game.Tap("GarageScreen/backButton");

        // The mission that pays now, as the mission screen names it.
        game.Tap("missionsButton");
        // The entries on the mission screen are numbered from 1, hence the + 1.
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

/// The garage car as the camera sees it: each of its triangles on the screen, and whose it is. The parts that are not
/// bought are kept too, to know where they will go.
class CarOnScreen {
public:
    /// What is seen first at a point of the screen.
    struct Sight {
        bool IsCar = false;              ///< Something of the car at all.
        std::optional<UpgradeType> Part; ///< The upgrade whose part it is; none on the car itself.
    };

    // Takes a snapshot with the main camera as it stands now. After a resize or any movement of
    // the car a new one has to be made, because only screen positions are kept.
    explicit CarOnScreen(const CarProvider& car) {
        const Camera& camera = *Camera::Main();
        // The upgrade parts can turn up again in the search below the main view. What has been
        // filed under an upgrade is remembered here, so that it is not added a second time as bare
        // car.
        std::set<const MeshRenderer*> ofParts;
        for (const auto& [type, view] : car.Upgrades) {
            for (const Ref<SceneObject>& stage : view.UpgradeViews) {
                // Inactive stages are searched as well, since IsUnder has to know where a part
                // goes before it is bought.
                for (const MeshRenderer* renderer : stage->FindAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
                    Add(*renderer, camera, type);
                    ofParts.insert(renderer);
                }
            }
        }
        for (const MeshRenderer* renderer : car.View.Main->FindAllInChildren<MeshRenderer>()) {
            if (!ofParts.contains(renderer)) {
                Add(*renderer, camera, std::nullopt);
            }
        }
    }

    Sight At(const Vec2& point) const {
        Sight sight;
        // Works like a depth buffer: of the shown triangles that cover the point, the one with the
        // smallest depth wins. Parts that are not bought are skipped and so never hide anything.
        // If nothing covers the point, the default Sight says that the car is not there.
        float nearest = std::numeric_limits<float>::infinity();
        for (const Triangle& triangle : _triangles) {
            if (const std::optional<float> depth = triangle.DepthAt(point);
                triangle.IsShown && depth && *depth < nearest) {
                nearest = *depth;
                sight = {true, triangle.Part};
            }
        }
        return sight;
    }

    /// Whether the upgrade's part covers the point, in any of its stages and whether it is bought or not.
    bool IsUnder(UpgradeType type, const Vec2& point) const {
        // DepthAt is asked only whether it has a value, so a depth of 0 counts as covered too.
        return std::ranges::any_of(
            _triangles, [&](const Triangle& triangle) { return triangle.Part == type && triangle.DepthAt(point); });
    }

private:
    struct Triangle {
        Vec3 A, B, C; ///< On the screen, with the depth as Z.
        std::optional<UpgradeType> Part;
        bool IsShown;

        // Finds the weights of the three corners at the point and blends their depths with them;
        // outside the triangle there is no depth. For A (0, 0), B (4, 0), C (0, 4) and the point
        // (1, 1), area is 16 and the weights are 8/16, 4/16 and 4/16. Depths of 2, 4 and 8 would
        // give 1 + 1 + 2 = 4.
        std::optional<float> DepthAt(const Vec2& point) const {
            const float area = (B.x - A.x) * (C.y - A.y) - (B.y - A.y) * (C.x - A.x);
            // A triangle seen edge-on covers nothing, and dividing by its area would give useless
            // weights.
            if (std::abs(area) < 1e-6f) {
                return std::nullopt;
            }
            // The area keeps its sign, and dividing by it cancels the direction of the corners, so
            // triangles facing away are found as well as those facing the camera.
            const float a = ((B.x - point.x) * (C.y - point.y) - (B.y - point.y) * (C.x - point.x)) / area;
            const float b = ((C.x - point.x) * (A.y - point.y) - (C.y - point.y) * (A.x - point.x)) / area;
            const float c = 1.0f - a - b;
            // A weight of exactly 0 means the point is on an edge, which still counts as inside;
            // neighbouring triangles thus leave no gap.
            if (a < 0.0f || b < 0.0f || c < 0.0f) {
                return std::nullopt;
            }
            return a * A.z + b * B.z + c * C.z;
        }
    };

    void Add(const MeshRenderer& renderer, const Camera& camera, std::optional<UpgradeType> part) {
        const Mesh& mesh = *renderer.ShownMesh();
        // From the mesh's own space to the world and then to the screen. An index outside the
        // vertices throws.
        const auto seen = [&](int index) {
            return camera.WorldToScreen(renderer.Owner().ToWorld(mesh.Vertices().at(index).Position));
        };
        const bool isShown = renderer.Owner().IsActiveInHierarchy();
        // Written as corner + 2 because size() is unsigned and size() - 2 would wrap round on an
        // empty mesh. An incomplete group at the end is left out.
        for (size_t corner = 0; corner + 2 < mesh.Triangles().size(); corner += 3) {
            _triangles.push_back({seen(mesh.Triangles()[corner]), seen(mesh.Triangles()[corner + 1]),
                                  seen(mesh.Triangles()[corner + 2]), part, isShown});
        }
    }

    std::vector<Triangle> _triangles;
};

/// Whether the two segments cross, and not merely touch.
bool Cross(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d) {
    // Positive on one side of the line, negative on the other and 0 on it. The segments cross when
    // each has the other's ends on opposite sides, which makes both products negative. For (0,
    // 0)-(4, 4) and (0, 4)-(4, 0) both are 16 * -16. An end lying on the other line gives 0, which
    // is no crossing.
    const auto side = [](const Vec2& from, const Vec2& to, const Vec2& point) {
        return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    };
    return side(a, b, c) * side(a, b, d) < 0.0f && side(c, d, a) * side(c, d, b) < 0.0f;
}

/// Where the line is on the screen, point by point from its card.
std::vector<Vec2> Seen(const LineRenderer& line) {
    std::vector<Vec2> points;
    for (const Vec3& point : line.Points) {
        points.emplace_back(Camera::Main()->WorldToScreen(point));
    }
    return points;
}

/// The first place along the line where it is over what it should not be, or nothing.
std::optional<std::string> FirstFault(const std::vector<Vec2>& line, UpgradeType type, const CarOnScreen& car) {
    for (size_t stretch = 1; stretch < line.size(); ++stretch) {
        // About one sample per pixel: a stretch of 100.7 pixels gets 100 steps. At least one step
        // is needed, or a stretch shorter than a pixel would divide by zero below.
        const int steps = std::max(1, static_cast<int>(glm::distance(line[stretch - 1], line[stretch])));
        for (int step = 0; step <= steps; ++step) {
            const Vec2 at =
                glm::mix(line[stretch - 1], line[stretch], static_cast<float>(step) / static_cast<float>(steps));
            const CarOnScreen::Sight sight = car.At(at);
            // Holds for each stretch but the last, which may not touch the car at all.
            if (stretch + 1 < line.size() && sight.IsCar) {
                return FormatText("a stretch before the last crosses the car at {0:0}, {1:0}", at.x, at.y);
            }
            // The last stretch may run over the bare car, where Part is empty, and over its own
            // part, but not over that of another upgrade.
            if (sight.Part && sight.Part != type) {
                return FormatText("it crosses {0} at {1:0}, {2:0}", *sight.Part, at.x, at.y);
            }
        }
    }
    return std::nullopt;
}

/// Every upgrade at that share of its top level, at least its first, with every skill unlocked.
Scenario Equipped(float share) {
    return InMenu().With([share](SharedData& data) {
        for (auto& [type, level] : data.PlayerData->UpgradesLevel) {
            // The cast cuts off the fraction: 0.4 of a top level of 12 is 4.8 and becomes 4. A
            // share of 0 is raised to level 1.
            level = std::max(1, static_cast<int>(share * static_cast<float>(data.Upgrade(type).MaxLevel)));
        }
        data.PlayerData->MissionIdx = static_cast<int>(data.StaticData->Missions.size()) - 1;
    });
}

struct Purchases {
    std::string Name;
    Scenario Start;
};

/// Each line as the player sees it: from its card, over nothing until its last stretch, and that over nothing but the
/// car and its own part, to a dot on that part, or where the part goes while it is not bought. No two lines cross.
TEST(Garage, EachCardsLineEndsOnItsOwnPartCrossingNoOtherPartOrLineAtAnyWindowSize) {
    std::vector<Purchases> cases = {
        {"a new player's", InMenu()},
        {"a few bought, three skills still locked", InMenu().With([](SharedData& data) {
             // Whatever is not named here keeps the level a new player has.
             for (const auto& [type, level] : {std::pair{UpgradeType::Attack, 3},
                                               {UpgradeType::Health, 2},
                                               {UpgradeType::Armor, 2},
                                               {UpgradeType::AttackSpeed, 2},
                                               {UpgradeType::Flamethrower, 1}}) {
                 data.PlayerData->UpgradesLevel[type] = level;
             }
         })},
        {"one of each", Equipped(0.0f)},
        {"every upgrade two fifths of the way up", Equipped(0.4f)},
        {"every upgrade at its top level", Equipped(1.0f)},
    };
    // The hardest case for a part that is not bought: its dot and its last stretch lie where every other part is on.
    for (const UpgradeType missing :
         {UpgradeType::Health, UpgradeType::Armor, UpgradeType::Energy, UpgradeType::CritChance,
          UpgradeType::CritDamageMultiplier, UpgradeType::Attack, UpgradeType::AttackSpeed, UpgradeType::AttackRange,
          UpgradeType::SpeedUpMachineGun, UpgradeType::Nitro, UpgradeType::Flamethrower, UpgradeType::AdaptiveArmor,
          UpgradeType::RocketLauncher}) {
        // The change comes after Equipped, which would otherwise lift the missing upgrade back to
        // level 1.
        cases.push_back(
            {FormatText("everything at the top but {0}", missing),
             Equipped(1.0f).With([missing](SharedData& data) { data.PlayerData->UpgradesLevel[missing] = 0; })});
    }
    for (const Purchases& purchases : cases) {
        Game game{purchases.Start};
        game.Tap("garageButton");
        const CarProvider& car = game.Car().Get<CarProvider>();
        // Window shapes of 4:3, 16:9 and 20:9.
        for (const glm::ivec2& size : {glm::ivec2{960, 720}, glm::ivec2{1280, 720}, glm::ivec2{2400, 1080}}) {
            game.Runtime().Resize(size);
            game.Wait(1s); // The turret comes to rest.
            // Made anew for each size, since the screen positions of the previous one no longer
            // hold.
            const CarOnScreen seen{car};
            // Collected per size, so that the crossing check below compares only lines that are on
            // the screen together.
            std::map<UpgradeType, std::vector<Vec2>> lines;
            for (const auto& [type, view] : car.Upgrades) {
                if (!view.Line) {
                    continue;
                }
                SCOPED_TRACE(FormatText("{0}, {1} at {2}x{3}", purchases.Name, type, size.x, size.y));
                // The reference stays good while further lines are added, because a map does not
                // move its elements.
                const std::vector<Vec2>& line = lines[type] = Seen(*view.Line);
                const Rect card = game.Object(ToString(type) + "Card").GetComponent<RectTransform>().ScreenRect();
                // Clamping gives the nearest point of the card, so the distance is 0 inside it and
                // otherwise how far the line starts outside. With a card ending at x = 300, a
                // start at 301 is 1 pixel off and passes.
                EXPECT_LT(glm::distance(line.front(), glm::clamp(line.front(), card.Min, card.Max)), 2.0f);

                const Vec2 point{Camera::Main()->WorldToScreen(view.UpgradePoint->Position())};
                EXPECT_LT(glm::distance(line.back(), point), 2.0f);
                EXPECT_TRUE(seen.IsUnder(type, point)) << "the point is where its part is, or goes";
                const CarOnScreen::Sight atDot = seen.At(point);
                // The dot may lie on its own part, on the bare car or on nothing. The message
                // reads Part only when the check has failed, and then it has a value.
                EXPECT_TRUE(!atDot.Part || atDot.Part == type) << "the dot is on " << ToString(*atDot.Part);
                // A bought part must also be the nearest thing at its dot, not just lie somewhere
                // beneath it.
                if (game.Player().UpgradesLevel[type] > 0) {
                    EXPECT_EQ(atDot.Part, type) << "the dot is on what is bolted on";
                }
                const std::optional<std::string> fault = FirstFault(line, type, seen);
                EXPECT_FALSE(fault) << *fault;
            }
            for (auto first = lines.begin(); first != lines.end(); ++first) {
                // Starting after the first line compares each pair once and no line with itself.
                for (auto second = std::next(first); second != lines.end(); ++second) {
                    for (size_t i = 1; i < first->second.size(); ++i) {
                        for (size_t j = 1; j < second->second.size(); ++j) {
                            EXPECT_FALSE(
                                Cross(first->second[i - 1], first->second[i], second->second[j - 1], second->second[j]))
                                << purchases.Name << " at " << size.x << "x" << size.y << ": the lines of "
                                << ToString(first->first) << " and " << ToString(second->first) << " cross";
                        }
                    }
                }
            }
        }
        game.Tap("GarageScreen/backButton");
        // The car outlives the garage screen, so its lines have to be switched off when the player
        // goes back.
        EXPECT_FALSE(std::ranges::any_of(car.Upgrades, [](const auto& pair) {
            return pair.second.Line && pair.second.Line->IsLive();
        })) << "the lines go with the cards";
    }
}

} // namespace
} // namespace Testing
