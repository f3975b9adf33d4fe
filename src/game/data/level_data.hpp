#pragma once

#include "engine/render/sprite.hpp"
#include "engine/scene/object_template.hpp"
#include "game/data/base_data.hpp"
#include "game/data/kinds.hpp"
#include "game/data/stat.hpp"

#include <string>
#include <vector>

/// Every `SpawnAtThisProgress` here is a share of the level, from 0 to 1.
namespace Data {

struct EnemyData final : BaseDataSO {
    double DropValue = 2.0; ///< Money for a kill.
    float Size = 1.0f;      ///< Scales the look, not the collider.
    Client::EnemyType EnemyType{};
    StatByType Stats;
    Asset<ObjectTemplate> BaseTemplate;
    std::vector<Asset<ObjectTemplate>> ViewTemplates; ///< One is chosen for each zombie.

    FIELDS(DropValue, Size, EnemyType, Stats, BaseTemplate, ViewTemplates)
};

struct EnemySpawnData {
    Asset<Data::EnemyData> EnemyData;
    int Amount = 0;

    FIELDS(EnemyData, Amount)
};

struct EnemySpawnDataWithTimer {
    Asset<Data::EnemyData> EnemyData;
    int Amount = 0;
    float TimeToSpawn = 0.0f; ///< Seconds into the scavenging.

    FIELDS(EnemyData, Amount, TimeToSpawn)
};

struct StopData {
    Asset<ObjectTemplate> StopTemplate;
    float SpawnAtThisProgress = 0.0f;
    Client::StopType StopType{};
    bool IsBoss = false; ///< Only for the progress bar; the fight follows `StopType`.
    Asset<EnemyData> BossData;
    std::vector<EnemySpawnData> StopEnemiesSpawnData;

    FIELDS(StopTemplate, SpawnAtThisProgress, StopType, IsBoss, BossData, StopEnemiesSpawnData)
};

struct LootSpotData {
    Asset<ObjectTemplate> LootSpotTemplate;
    float SpawnAtThisProgress = 0.0f;
    std::vector<EnemySpawnDataWithTimer> EnemiesSpawnData;
    float LootTime = 0.0f; ///< Seconds.
    int LootStep = 0;      ///< The number of equal payouts.
    float LootAmount = 0.0f;
    float GasolineAmount = 0.0f;

    FIELDS(LootSpotTemplate, SpawnAtThisProgress, EnemiesSpawnData, LootTime, LootStep, LootAmount, GasolineAmount)
};

struct DialogsData {
    int LevelTryNumber = 0; ///< The one try that shows it, counted from 1; 0 for every try.
    std::vector<std::string> TranslationsKeys;
    float SpawnAtThisProgress = 0.0f;

    FIELDS(LevelTryNumber, TranslationsKeys, SpawnAtThisProgress)
};

struct LevelData final : BaseDataSO {
    int Id = 0;
    Asset<ObjectTemplate> Template;
    Client::ZoneType ZoneType{};
    Client::WeatherType WeatherType{};
    Client::DayTimeType DayTimeType{};
    bool IsBoosFightLevel = false; ///< The car starts at once, in daylight colours and without its health canvas.
    std::vector<EnemySpawnData> EnemiesSpawnData;
    float LevelEndValue = 1.0f; ///< The share of the path at which the level's progress is 1.
    std::string LevelName;
    Asset<Sprite> LevelSprite;
    std::vector<StopData> Stopes;
    std::vector<LootSpotData> LootSpots;
    std::vector<DialogsData> DialogsSpots;

    FIELDS(Id, Template, ZoneType, WeatherType, DayTimeType, IsBoosFightLevel, EnemiesSpawnData, LevelEndValue,
           LevelName, LevelSprite, Stopes, LootSpots, DialogsSpots)
};

struct ZoneData final : BaseDataSO {
    Client::ZoneType ZoneType{};
    std::vector<Asset<LevelData>> Levels;
    Asset<LevelData> MenuLevel;
    std::string ZoneName;
    Asset<Sprite> ZoneSprite;

    FIELDS(ZoneType, Levels, MenuLevel, ZoneName, ZoneSprite)
};

} // namespace Data
