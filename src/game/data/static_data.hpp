/*
 * Declares the configured data of the game and gathers it under StaticData. Small assets such as
 * cars, stat sets and idle rewards are referred to from there, while the object templates are held
 * in it directly. Most of it is read from configuration, and the two upgrade lookups are derived
 * from the list of upgrades. Loading checks the catalogue, and InjectData then ties the upgrades
 * to the running game's shared data.
 */
#pragma once

#include "engine/core/color.hpp"
#include "engine/scene/layers.hpp"
#include "game/data/level_data.hpp"
#include "game/data/mission_data.hpp"
#include "game/data/upgrade_data.hpp"

#include <string>
#include <vector>

namespace Data {

// Groups the object templates that the game asks for by role, along with the number of copies to
// make of those that are pooled.
struct TemplateData {
    using PoolTemplate = SerializableDictionary<Asset<ObjectTemplate>, int>;

    Asset<ObjectTemplate> EmptyTemplate;
    Asset<ObjectTemplate> GarageTemplate;
    Asset<ObjectTemplate> StartGarageTemplate;
    Asset<ObjectTemplate> EndGarageTemplate;
    Asset<ObjectTemplate> DropMoneyTemplate;
    Asset<ObjectTemplate> UpgradeVfxTemplate;
    Asset<ObjectTemplate> BulletTemplate;
    Asset<ObjectTemplate> RocketTemplate;
    Asset<ObjectTemplate> BloodVfxTemplate;
    Asset<ObjectTemplate> MetalHitVfxTemplate;
    Asset<ObjectTemplate> ExplosionVfxTemplate;
    Asset<ObjectTemplate> BigExplosionVfxTemplate;
    Asset<ObjectTemplate> DamageWorldUiTemplate;
    Asset<ObjectTemplate> WorldUiTemplate;
    PoolTemplate PoolTemplateData; ///< How many copies of each are made at the start.

    FIELDS(EmptyTemplate, GarageTemplate, StartGarageTemplate, EndGarageTemplate, DropMoneyTemplate, UpgradeVfxTemplate,
           BulletTemplate, RocketTemplate, BloodVfxTemplate, MetalHitVfxTemplate, ExplosionVfxTemplate,
           BigExplosionVfxTemplate, DamageWorldUiTemplate, WorldUiTemplate, PoolTemplateData)
};

// One car: its id, its stats and two templates, one of them for the garage.
struct CarData final : BaseDataSO {
    std::string Id;
    // Stats::From takes only the base values from here, so each car made from it starts without
    // modifiers.
    StatByType Stats;
    Asset<ObjectTemplate> Template;
    Asset<ObjectTemplate> GarageTemplate;

    FIELDS(Id, Stats, Template, GarageTemplate)
};

// A set of stats without an id or a template. StaticData uses this one shape for the flamethrower,
// the rocket launcher, the damage object and the stop.
struct StatsItemData final : BaseDataSO {
    StatByType Value;

    FIELDS(Value)
};

/// How a stat is shown.
struct StatData final : BaseDataSO {
    // The type is qualified because the member takes the same name, which inside the struct then
    // means the member.
    Client::StatType StatType{};
    bool IsPercent = false;
    Asset<Sprite> StatSprite;
    std::string StatName;
    std::string StatShortName;

    FIELDS(StatType, IsPercent, StatSprite, StatName, StatShortName)
};

struct WeaponData final : BaseDataSO {
    float ReloadTime = 0.0f;
    float ShootingIntervalTime = 0.0f;
    float Range = 0.0f;
    float Damage = 0.0f;
    int BulletAmount = 0;

    FIELDS(ReloadTime, ShootingIntervalTime, Range, Damage, BulletAmount)
};

struct IdleRewardConfig {
    float MoneyPerMinute = 0.0f;
    float MaxMinutes = 0.0f;
    float PriceInGas = 0.0f; ///< To go from this level to the next.

    FIELDS(MoneyPerMinute, MaxMinutes, PriceInGas)
};

// The list is one longer than the highest level: three entries serve levels 1 and 2. Loading fails
// with fewer than two.
struct IdleRewardsData final : BaseDataSO {
    std::vector<IdleRewardConfig> Rewards; ///< By level. Levels start at 1, so the first entry is never used.

    FIELDS(Rewards)
};

/// The catalogue of everything in the game.
struct StaticData final : BaseDataSO {
    using UpgradeDataByUpgradeType = SerializableDictionary<UpgradeType, Asset<UpgradeData>>;
    using UpgradeDataByStatType = SerializableDictionary<StatType, Asset<UpgradeData>>;
    using ColorByDayTimeType = SerializableDictionary<DayTimeType, Color>;
    using TaskSpriteByTaskType = SerializableDictionary<TaskType, Asset<Sprite>>;
    using TutorialDependenceByStep = SerializableDictionary<TutorialStep, bool>;

    Data::TemplateData TemplateData;
    // Must not be empty, and each zone needs at least one level, or loading fails.
    std::vector<Asset<ZoneData>> Zones;
    int AlwaysLoadWorldId = 0;
    // Each UpgradeType may appear once, and each StatType once among the base stats. A repeat
    // throws, naming the index of the second entry.
    std::vector<Asset<UpgradeData>> AllUpgrades;
    std::vector<Asset<UpgradeData>> Skills;               ///< In the order of their buttons.
    // OnLoaded builds both lookups too, so they can be searched before injection, though their
    // upgrades cannot yet tell the player's level.
    UpgradeDataByUpgradeType AllUpgradeDataByUpgradeType; ///< Built by `InjectData`.
    UpgradeDataByStatType StatUpgradeDataByStatType;      ///< Built by `InjectData`, from the base stats.
    std::vector<Asset<StatData>> AllStats;
    std::vector<Asset<CarData>> AllCars;
    Asset<StatsItemData> FlamethrowerStats;
    Asset<StatsItemData> DamageObjectStats;
    Asset<StatsItemData> StopStats;
    Asset<StatsItemData> RocketLauncherStats;
    ColorByDayTimeType DayTimeColors;
    Asset<Data::IdleRewardsData> IdleRewardsData;
    TaskSpriteByTaskType TaskSprites;
    // Needs an entry for every step, including those whose value is false.
    TutorialDependenceByStep TutorDependenceByStep; ///< True when finishing the step starts the next at once.
    std::vector<Asset<MissionData>> Missions;
    std::string GroundTag;
    LayerMask RaycastMask;
    LayerMask PlayerMask;
    LayerMask BlocksMask;

    // Call it after loading and before asking an upgrade for its level, price or modifier, all of
    // which read the player's data.
    void InjectData(Client::SharedData& sharedData);

    // The masks are configured, and these two turn each into a layer number.
    int GetPlayerLayer() const;
    int GetBlocksLayer() const;
    static LayerMask GetInvertedProjectileLayer();

    /// Turns down a catalogue that the game could not start on.
    void OnLoaded();

private:
    void BuildLookups();

    // Leaves out the two lookups, because they are derived and would otherwise have to be kept in
    // step with AllUpgrades by hand.
    FIELDS(TemplateData, Zones, AlwaysLoadWorldId, AllUpgrades, Skills, AllStats, AllCars, FlamethrowerStats,
           DamageObjectStats, StopStats, RocketLauncherStats, DayTimeColors, IdleRewardsData, TaskSprites,
           TutorDependenceByStep, Missions, GroundTag, RaycastMask, PlayerMask, BlocksMask)
};

} // namespace Data
