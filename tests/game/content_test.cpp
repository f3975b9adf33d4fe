/*
 * Checks the shipped content against what the game's code needs from it. The fixture starts a game
 * for each test and keeps references to its catalogue and balance data; most tests then walk
 * levels, stops, loot spots, upgrades, cars or missions and compare values that depend on one
 * another. One test works on files instead: it follows names from a few starting files and
 * compares what it reached with the folders on disk. The free functions hold rules and lookups
 * that the tests share.
 */
#include "engine/content/content.hpp"
#include "engine/content/node.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/model.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/scenes.hpp"
#include "game/bridge/mono_entity.hpp"
#include "game/components/car.hpp"
#include "game/components/driving.hpp"
#include "game/components/level.hpp"
#include "game/components/road_events.hpp"
#include "game/components/zombies.hpp"
#include "game/data/audio_data.hpp"
#include "game/data/sounds.hpp"
#include "game/services/localizer.hpp"
#include "support/game.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

namespace Testing {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Gt;
using testing::Le;
using testing::Lt;

/// Adds the file, and every file that it names, and so on.
void Reach(const std::string& path, std::set<std::string>& reached) {
    // A path that is already in the set ends the recursion, so files that name each other do not
    // loop. Files other than YAML are recorded but not opened.
    if (!reached.insert(path).second || !path.ends_with(".yaml")) {
        return;
    }
    // A lambda cannot name itself, so it receives itself as an argument in order to descend into
    // nested nodes.
    const auto follow = [&reached](const Node& node, const auto& self) -> void {
        // Both halves of an entry are looked at, because a file may be named as a key as well as a
        // value.
        for (const std::string& word : {node.Key, node.Word}) {
            std::error_code notAPath;
            // The slash keeps plain words away from the disk. The overload with an error code
            // returns false instead of throwing when a text with a slash cannot be a path.
            if (word.find('/') != std::string::npos && is_regular_file(Content::Folder() / word, notAPath)) {
                Reach(word, reached);
            }
        }
        for (const Node& item : node.Items) {
            self(item, self);
        }
    };
    std::ostringstream text;
    text << std::ifstream{Content::Folder() / path}.rdbuf();
    follow(Node::ParseYaml(text.str(), path), follow);
}

// Searches the template itself, without placing it in a scene, and includes inactive objects. The
// pointers do not own what they point to and last only as long as the template.
template <class T>
std::vector<T*> AllIn(const Asset<ObjectTemplate>& object) {
    return object->Root().FindAllInChildren<T>(Search::IncludeInactive);
}

// Reads the provider from the root only. The reference points into the template, so that must
// outlive it.
template <class Provider>
const Provider& ProviderOf(const Asset<ObjectTemplate>& object) {
    return object->Root().GetComponent<MonoProvider<Provider>>().Value;
}

// Requires only that the three stats are present; their values are not judged.
void ExpectHitter(const StatByType& stats) {
    for (const StatType type : {StatType::Attack, StatType::CritChance, StatType::CritDamageMultiplier}) {
        EXPECT_NE(stats.Find(type), nullptr) << ToString(type);
    }
}

// The bound on armor excludes 1 itself, and the least health that passes is exactly 1.
void ExpectVictim(const StatByType& stats) {
    EXPECT_GE(stats[StatType::Health].BaseValue, 1.0f);
    EXPECT_LT(stats[StatType::Armor].BaseValue, 1.0f);
}

/// An entity below the root comes alive only if a container lists it.
void ExpectChildEntitiesListed(const Asset<ObjectTemplate>& object) {
    // The container may be null. Such a template passes only if it has no entity below its root.
    const auto* container = object->Root().FindComponent<MonoEntitiesContainer>();
    for (MonoEntity* entity : AllIn<MonoEntity>(object)) {
        // Compares addresses, so a listed entity counts only if it is this very one.
        const auto isIt = [entity](const Ref<MonoEntity>& listed) { return listed.Get() == entity; };
        EXPECT_TRUE(!entity->Owner().Parent() || (container && std::ranges::any_of(container->MonoEntities, isIt)))
            << entity->Owner().Name << " in " << object->Root().Name;
    }
}

/// The game has started, which loads the scenes and all that they name.
class ShippedContent : public testing::Test {
protected:
    // Hands each level to the check together with the road from its template, zone by zone in
    // catalogue order. The trace puts the level's name on any failure inside the check.
    void ForEachLevel(const std::function<void(const LevelData&, const Spline& road)>& check) const {
        for (const Asset<ZoneData>& zone : Catalogue.Zones) {
            for (const Asset<LevelData>& level : zone->Levels) {
                SCOPED_TRACE(level->LevelName);
                check(*level, ProviderOf<LevelProvider>(level->Template).Path->Spline);
            }
        }
    }

    // Holds the rules for whatever fights like a zombie. The level groups, the guards at stops,
    // the waves of loot spots and the bosses all go through it, so a change here affects several
    // tests.
    void ExpectZombie(const EnemyData& zombie) const {
        ExpectHitter(zombie.Stats);
        ExpectVictim(zombie.Stats);
        const SceneObject& body = zombie.BaseTemplate->Root();
        EXPECT_TRUE(body.FindComponent<MonoEntity>() && body.FindComponent<Rigidbody>() &&
                    body.FindComponent<EnemyTagMonoProvider>() && body.FindComponent<CharacterMonoProvider>());
        // The range has to reach beyond the zombie's own capsule.
        EXPECT_GT(zombie.Stats[StatType::AttackRange].BaseValue, body.GetComponent<CapsuleCollider>().Radius);
        EXPECT_GT(zombie.Stats[StatType::AttackSpeed].BaseValue, 0.0f);
        EXPECT_GT(zombie.Stats[StatType::Speed].BaseValue, 0.0f);
        EXPECT_GT(zombie.Stats[StatType::DetectRange].BaseValue + Balance.DestroyEnemyDistance,
                  25.0f * Balance.EnemySpawnMultiplier)
            << "a loot spot's waves would vanish as they appear";
        EXPECT_FALSE(zombie.ViewTemplates.empty());
        // Each look needs its own hips tag and animator, since any one of them may stand for the
        // zombie.
        for (const Asset<ObjectTemplate>& look : zombie.ViewTemplates) {
            EXPECT_TRUE(!AllIn<HipsTag>(look).empty() && !AllIn<Animator>(look).empty());
        }
    }

    const UpgradeData& Upgrade(UpgradeType type) const { return Started.Data().Upgrade(type); }

    // Must stay above the two references, because members are initialized in the order of their
    // declaration and both are bound to data of this game.
    Game Started;
    const StaticData& Catalogue = *Started.Data().StaticData;
    const BalanceData& Balance = *Started.Data().BalanceData;
};

TEST_F(ShippedContent, EveryFileIsUsedAndLoads) {
    std::set<std::string> reached;
    // These are the starting points. A file counts as used only if a chain of names leads to it
    // from here or from the templates below.
    for (const char* path : {"config/scenes.yaml", "config/layers.yaml", "config/physics.yaml", "config/settings.yaml",
                             "text/strings.yaml"}) {
        Reach(path, reached);
    }
    for (const std::string name : {"Managers/[Analytics]", "ui/ad_card", "ui/console/sheet", "ui/console/category",
                                   "ui/console/option"}) { // The code asks for these by name, when it needs them.
        Reach("templates/" + name + ".yaml", reached);
        // Reach only reads names, so loading is what shows that the template can be built.
        Content::Load<ObjectTemplate>("templates/" + name + ".yaml");
    }
    for (const char* folder : {"animators", "clips", "config", "models", "scenes", "sprites", "templates", "text"}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator{Content::Folder() / folder}) {
            const std::string path = file.path().lexically_relative(Content::Folder());
            EXPECT_TRUE(file.is_directory() || reached.contains(path)) << "nothing uses " << path;
        }
    }

    // These two wait until they are first drawn.
    for (const std::string& path : reached) {
        if (path.ends_with(".svg")) {
            // Drawing at a small size is enough to make the sprite parse its file.
            EXPECT_NO_THROW(Content::Load<Sprite>(path)->Rasterize(16)) << path;
        } else if (path.starts_with("models/") && !path.starts_with("models/materials/")) {
            EXPECT_NO_THROW(Content::Load<Model>(path)->GetMesh()) << path;
        }
    }
}

TEST_F(ShippedContent, EverySoundThatTheGamePlaysIsThere) {
    std::set<std::string_view> wanted{Sounds::MusicMenuSound,
                                      Sounds::UiClickSound,
                                      Sounds::RadioClick,
                                      Sounds::UiUpgradeSound,
                                      Sounds::ExplosionSound,
                                      Sounds::FlamethrowerSound,
                                      Sounds::MachineGunShootSound,
                                      Sounds::RocketLauncherSound,
                                      Sounds::BulletHitSound,
                                      Sounds::DeathSound,
                                      Sounds::CarSound,
                                      Sounds::CarStartSound,
                                      Sounds::MachineGunSuperShootSound,
                                      Sounds::CarIncreaseSpeedSound,
                                      Sounds::CarDecreaseSpeedSound};
    // The names of the hit sounds are drawn at random, so they are gathered by repetition. If one
    // of four equally likely names were wanted, 200 draws would miss it with a chance of 0.75^200,
    // about 1 in 10^25.
    for (int draw = 0; draw < 200; ++draw) {
        wanted.insert({Sounds::GetRandomZombieHit(), Sounds::GetRandomCarHit()});
    }
    const AudioData& audio = *Started.Data().AudioData;
    std::vector<std::string_view> named;
    for (const auto* list :
         {&audio.sounds, &audio.soundtrackSounds, &audio.uiSounds, &audio.shootingLevelSounds, &audio.battleSounds}) {
        for (const Sound& sound : *list) {
            EXPECT_TRUE(sound.clip && sound.mixer) << sound.name;
            named.emplace_back(sound.name);
        }
    }
    // The match works both ways. It fails for a wanted sound that is missing, for a listed sound
    // that nothing here wants, and for a name listed twice, since the wanted names form a set.
    EXPECT_THAT(named, testing::UnorderedElementsAreArray(wanted));
}

TEST_F(ShippedContent, RoadsAreFlatGentleAndStartAtTheOrigin) {
    int number = 0;
    ForEachLevel([&](const LevelData& level, const Spline& road) {
        // The ids count up from 1 without gaps and go on across zones, so inserting a level means
        // renumbering those behind it.
        EXPECT_EQ(level.Id, ++number);
        EXPECT_FALSE(level.IsBoosFightLevel);
        EXPECT_THAT(road.Length(), AllOf(Gt(850.0f), Lt(1500.0f)));
        EXPECT_THAT(level.LevelEndValue, AllOf(Ge(0.85f), Le(0.95f)));
        EXPECT_EQ(ProviderOf<LevelProvider>(level.Template).Path->WorldPositionAt(0.0f), Vec3{});
        EXPECT_TRUE(std::ranges::all_of(road.Knots(), [](const Knot& knot) { return knot.Position.y == 0.0f; }));
        constexpr float kStride = 10.0f;
        float sharpestTurn = 0.0f;
        for (float along = kStride; along < road.Length(); along += kStride) {
            // Compares the directions at both ends of each stride. For small angles the distance
            // between two unit vectors is nearly the angle in radians.
            const Vec3 before = road.DirectionAt((along - kStride) / road.Length());
            sharpestTurn = std::max(sharpestTurn, glm::distance(before, road.DirectionAt(along / road.Length())));
        }
        // Arc length divided by angle gives the radius: directions that differ by 0.25 over a
        // stride of 10 mean a radius of 40. A perfectly straight road divides by zero, which
        // yields infinity and passes.
        EXPECT_GE(kStride / sharpestTurn, 30.0f) << "the radius of the tightest bend";

        EXPECT_EQ(AllIn<CarTargetTagMonoProvider>(level.Template).size(), 1u);
        EXPECT_EQ(AllIn<PlaneCollider>(level.Template).size(), 1u);
        // Together with the count above, this leaves the ground plane as the level's only
        // collider.
        EXPECT_EQ(AllIn<Collider>(level.Template).size(), 1u) << "scenery would use up the reach of a blast";
        ExpectChildEntitiesListed(level.Template);
        for (const EnemySpawnData& group : level.EnemiesSpawnData) {
            ExpectZombie(*group.EnemyData);
        }
    });
}

TEST_F(ShippedContent, RoadEventsAscendKeepApartAndHaveTheirWords) {
    ForEachLevel([&](const LevelData& level, const Spline&) {
        std::vector<float> places;
        // Checks the order within one kind of event, then adds its places to the common list,
        // where the kinds are compared with each other.
        const auto add = [&places](const auto& events) {
            const auto placeOf = [](const auto& event) { return event.SpawnAtThisProgress; };
            EXPECT_TRUE(std::ranges::is_sorted(events, {}, placeOf));
            std::ranges::transform(events, std::back_inserter(places), placeOf);
        };
        add(level.Stopes);
        add(level.LootSpots);
        add(level.DialogsSpots);
        std::ranges::sort(places);
        EXPECT_LE(places.size(), 6u) << "the slots of the progress bar";
        for (size_t index = 0; index < places.size(); ++index) {
            // The gap is measured between neighbors of any kind. It is a little under 0.1, so that
            // places written 0.1 apart pass despite float rounding: 0.4 after 0.3 only has to
            // exceed 0.399.
            EXPECT_THAT(places[index], AllOf(Gt(index == 0 ? 0.0f : places[index - 1] + 0.099f), Lt(0.95f)));
        }
        for (const DialogsData& dialog : level.DialogsSpots) {
            EXPECT_EQ(dialog.LevelTryNumber, 0);
            for (const std::string& key : dialog.TranslationsKeys) {
                // A translation that equals its key counts as missing.
                EXPECT_NE(Localizer::Translate(key), key);
            }
        }
    });
}

TEST_F(ShippedContent, StopsCanBeShotAndReleaseTheCar) {
    EXPECT_LT(Balance.StopDistance, 15.0f);
    // Level 0 is the range without any purchase, so even a new player's car detects the stop from
    // where it halts.
    EXPECT_LE(Balance.StopDistance, Upgrade(UpgradeType::DetectRange).StatModifierValue.GetValueByLevel(0));
    EXPECT_THAT(Balance.LevelLenghtS, AllOf(Gt(0.0f), Lt(Balance.LevelLenghtM)));
    ExpectVictim(Catalogue.StopStats->Value);
    ForEachLevel([&](const LevelData& level, const Spline&) {
        for (const StopData& stop : level.Stopes) {
            const SceneObject& root = stop.StopTemplate->Root();
            // One template can hold views for several types, so the view of this stop's own type
            // has to be among them.
            EXPECT_NE(ProviderOf<StopProvider>(stop.StopTemplate).Views.Find(stop.StopType), nullptr);
            EXPECT_TRUE(root.FindComponent<EnemyTagMonoProvider>() && root.FindComponent<Collider>());
            // The flag and the type say the same thing twice and must agree, because the checks
            // below rely on the flag. A fatal failure leaves only the lambda, and the next level
            // is still checked.
            ASSERT_EQ(stop.IsBoss, stop.StopType == StopType::Boss);
            EXPECT_EQ(root.FindComponent<CharacterMonoProvider>() != nullptr, stop.IsBoss);
            // A boss moves as a physical body, while an ordinary stop is kinematic.
            EXPECT_EQ(root.GetComponent<Rigidbody>().IsKinematic(), !stop.IsBoss);
            if (stop.IsBoss) {
                ExpectZombie(*stop.BossData);
                EXPECT_TRUE(stop.StopEnemiesSpawnData.empty()) << "guards would be the boss's children";
            }
            for (const EnemySpawnData& guards : stop.StopEnemiesSpawnData) {
                ExpectZombie(*guards.EnemyData);
            }
        }
    });
}

TEST_F(ShippedContent, LootSpotsAreSeenComingAndSendAllTheirWaves) {
    ForEachLevel([&](const LevelData& level, const Spline& road) {
        for (const LootSpotData& spot : level.LootSpots) {
            // The spot appears 0.03 of the path ahead, which is 30 on a road of 1000. The looting
            // distance must be shorter, or the spot would be in reach the moment it appears.
            EXPECT_LT(Balance.LootSpotDistance, 0.03f * road.Length());
            EXPECT_GE(spot.LootStep, 1);
            for (const EnemySpawnDataWithTimer& wave : spot.EnemiesSpawnData) {
                // Both bounds are strict, so that a wave comes after the looting starts and before
                // it ends.
                EXPECT_THAT(wave.TimeToSpawn, AllOf(Gt(0.0f), Lt(spot.LootTime)));
                ExpectZombie(*wave.EnemyData);
            }
        }
    });
}

/// The number on an upgrade's card, in units of its last digit.
long ShownAt(const UpgradeData& upgrade, int level) {
    if (upgrade.IsUpgradeSkillWorkingTime) {
        // Counts in tenths, so 2.54 becomes 25. Two levels that would read the same on the card
        // therefore compare as equal.
        return std::lround(upgrade.SkillWorkTime.GetValueByLevel(level) * 10.0f);
    }
    // Percentages and energy are compared in hundredths, other stats in whole numbers. A value of
    // 0.125 counts as 13, because lround rounds halves away from zero.
    const bool showsHundredths = upgrade.IsStatIsPercent || upgrade.StatType == StatType::Energy;
    return std::lround(upgrade.StatModifierValue.GetValueByLevel(level) * (showsHundredths ? 100.0f : 1.0f));
}

TEST_F(ShippedContent, EveryPurchaseChangesTheCardAndTheCarAlike) {
    for (const Asset<UpgradeData>& upgrade : Catalogue.AllUpgrades) {
        SCOPED_TRACE(upgrade->UpgradeName);
        EXPECT_LE(upgrade->UpgradeName.size(), 14u);
        if (upgrade->IsSkill) {
            EXPECT_THAT(upgrade->StatModifierType,
                        testing::AnyOf(StatModifierType::Flat, StatModifierType::PercentAddition));
        } else {
            EXPECT_EQ(upgrade->StatModifierType, StatModifierType::JustValues);
        }
        // Upgrades marked as not upgraded skip the loop altogether. Level 0 is the state before
        // the first purchase, so the comparisons begin at 1.
        for (int level = 1; level <= upgrade->MaxLevel && !upgrade->IsNotUpgraded; ++level) {
            EXPECT_GT(ShownAt(*upgrade, level), ShownAt(*upgrade, level - 1)) << "level " << level;
            // The price of a step is read at the level the player leaves: going from 0 to 1 costs
            // the value at 0. The price at MaxLevel is not looked at.
            EXPECT_GT(upgrade->Price.GetValueByLevel(level - 1), 0.0f);
            const float cost = upgrade->SkillUseEnergy.GetValueByLevel(level);
            EXPECT_TRUE(!upgrade->IsSkill || cost == std::trunc(cost));
        }
    }
    // Each stat of the first car needs exactly one base upgrade. None would leave the stat without
    // a source among the upgrades, and a second is refused when the catalogue is parsed.
    for (const auto& [type, stat] : Catalogue.AllCars.front()->Stats) {
        const auto isItsBase = [type = type](const Asset<UpgradeData>& upgrade) {
            return upgrade->IsBaseStat && upgrade->StatType == type;
        };
        EXPECT_EQ(std::ranges::count_if(Catalogue.AllUpgrades, isItsBase), 1) << ToString(type);
    }

    const UpgradeData& range = Upgrade(UpgradeType::AttackRange);
    // The maximum levels are compared first, because the loop below runs only up to that of the
    // attack range.
    EXPECT_EQ(Upgrade(UpgradeType::DetectRange).MaxLevel, range.MaxLevel);
    for (int level = 0; level <= range.MaxLevel; ++level) {
        EXPECT_EQ(Upgrade(UpgradeType::DetectRange).StatModifierValue.GetValueByLevel(level),
                  range.StatModifierValue.GetValueByLevel(level));
    }
    const auto best = [this](UpgradeType type) {
        return Upgrade(type).StatModifierValue.GetValueByLevel(Upgrade(type).MaxLevel);
    };
    // Both armors at their highest level are added up and held under the same limit that
    // ExpectVictim sets for a single armor stat.
    EXPECT_LT(best(UpgradeType::Armor) + best(UpgradeType::AdaptiveArmor), 1.0f);
    // The rocket's speed is a distance per frame: a range of 30, doubled, at a speed of 2 takes 30
    // frames, which kFrame turns into time. Level 1 is used because it is the shortest working
    // time a player can own.
    EXPECT_GT(Upgrade(UpgradeType::RocketLauncher).SkillWorkTime.GetValueByLevel(1),
              2.0f * best(UpgradeType::AttackRange) / Balance.RocketSpeed * kFrame)
        << "a rocket must land while the skill still adds its damage, also on a target that falls behind";
    for (const auto& weapon :
         {Catalogue.FlamethrowerStats, Catalogue.RocketLauncherStats, Catalogue.DamageObjectStats}) {
        ExpectHitter(weapon->Value);
    }
    EXPECT_GE(Balance.HideWorldUiTime, 0.9f);
}

TEST_F(ShippedContent, TheCarsAreBuiltAsTheSystemsExpect) {
    const CarData& cars = *Catalogue.AllCars.front();
    const CarProvider& car = ProviderOf<CarProvider>(cars.Template);
    // The car faces down the negative z axis, within about 8 degrees.
    EXPECT_LT(car.View.Main->Forward().z, -0.99f);
    EXPECT_LT(car.View.Body->Forward().z, -0.99f);
    const Vec3 halfSize = cars.Template->Root().GetComponent<BoxCollider>().Size * 0.5f;
    for (const Ref<Transform>& muzzle : car.MachineGunShootPoints) {
        // Dropping the height leaves the radius of the circle that the muzzle describes around the
        // gun. It must stay within half the car's width.
        const float swing = glm::length(WithHeight(muzzle->Position() - car.MachineGun->Position(), 0.0f));
        EXPECT_LT(swing, halfSize.x) << "a zombie at the door would be behind the muzzle";
    }
    ExpectChildEntitiesListed(cars.Template);

    EXPECT_TRUE(AllIn<CarMonoProvider>(Catalogue.TemplateData.GarageTemplate).empty());
    EXPECT_EQ(AllIn<MonoEntity>(cars.GarageTemplate).size(), 1u) << "the garage's car has no weapons";
    for (const Asset<UpgradeData>& upgrade : Catalogue.AllUpgrades) {
        // The garage car needs an entry for each upgrade that can be bought, even if it lies
        // outside the skills.
        EXPECT_TRUE(upgrade->IsNotUpgraded ||
                    ProviderOf<CarProvider>(cars.GarageTemplate).Upgrades.Find(upgrade->UpgradeType))
            << upgrade->UpgradeName;
    }
    for (const auto& [pooled, count] : Catalogue.TemplateData.PoolTemplateData) {
        // The search covers the whole pooled template, so a body on a child is ruled out too.
        EXPECT_TRUE(AllIn<Rigidbody>(pooled).empty() && AllIn<LevelMonoProvider>(pooled).empty())
            << pooled->Root().Name;
    }
}

TEST_F(ShippedContent, TheTutorialAndTheMissionsCanBeDone) {
    EXPECT_GE(Upgrade(UpgradeType::SpeedUpMachineGun).SkillUseEnergy.GetValueByLevel(1), 3.0f);
    EXPECT_FALSE(Upgrade(UpgradeType::Flamethrower).IsOpenByMission);
    // Builds a matcher for a task of the given type that is done after a single time.
    const auto isOnce = [](TaskType type) {
        return AllOf(testing::Field(&TaskData::TaskType, type), testing::Field(&TaskData::GoalValue, 1));
    };
    // The first mission must consist of exactly these two tasks, in either order.
    EXPECT_THAT(Catalogue.Missions.front()->Tasks,
                testing::UnorderedElementsAre(isOnce(TaskType::CompleteLevel), isOnce(TaskType::UpgradeCarAttack)));

    for (int index = 0; const Asset<MissionData>& mission : Catalogue.Missions) {
        SCOPED_TRACE(mission->Id);
        EXPECT_EQ(mission->IsCarUpgradeReward, mission->MissionRewardType == MissionRewardType::CarUpgrade);
        for (const TaskData& task : mission->Tasks) {
            EXPECT_NE(Catalogue.TaskSprites.Find(task.TaskType), nullptr);
            EXPECT_NE(task.TaskType, TaskType::GetMoneyFromIdle) << "it needs the network, and holds up the rest";
            for (const Asset<UpgradeData>& upgrade : Catalogue.AllUpgrades) {
                // Links a task to its upgrade by type. Tasks that belong to no upgrade pass
                // through this loop without a check.
                if (TaskForUpgrade(upgrade->UpgradeType) == task.TaskType) {
                    EXPECT_TRUE(task.IsCarUpgrade && task.GoalValue <= upgrade->MaxLevel);
                    // Goals count from 0 and cards from 1, so a goal of 1 has to read "to level
                    // 2".
                    EXPECT_EQ(task.TaskDescriptionText,
                              FormatText("Upgrade {0} to level {1}", upgrade->UpgradeName, task.GoalValue + 1))
                        << "the task must name the card as the garage shows it";
                    // OpenMissionNum counts from 1 and the index from 0. The mission at index 3
                    // may therefore ask for upgrades opened by missions 1 to 3, but not for one
                    // that it opens itself.
                    EXPECT_TRUE(!upgrade->IsOpenByMission || upgrade->OpenMissionNum <= index);
                }
            }
        }
        ++index;
    }
    for (const Asset<UpgradeData>& skill : Catalogue.Skills) {
        EXPECT_TRUE(!skill->IsOpenByMission ||
                    Catalogue.Missions.at(skill->OpenMissionNum - 1)->RewardCarUpgrade == skill->UpgradeType)
            << "the mission that opens " << skill->UpgradeName << " does not give it";
    }
}

} // namespace
} // namespace Testing
