#pragma once

#include "engine/async/tween.hpp"
#include "engine/ecs/entity.hpp"
#include "game/data/kinds.hpp"
#include "game/data/mission_data.hpp"
#include "game/data/save_file.hpp"

namespace Data {

/// The state of this run of the program. The game never saves it.
class RuntimeData final : public BaseData<RuntimeData> {
public:
    GameStateType CurrentGameStateType = GameStateType::None;
    GameStateType PreviousGameStateType = GameStateType::None;
    int CurrentTaskId = -1;
    float LevelProgress = 0.0f;
    int SpawnedOnProgress = 0; ///< The zombie spawner's next slot.
    float SpawnedMenuOnProgress = 0.0f;
    int LastLevelIdx = -1; ///< Of the level spawned last.
    int LastZoneIdx = -1;
    int StopCounter = 0; ///< Stops spawned in this ride.
    int LootSpotCounter = 0;
    int LootSpotStep = 0; ///< Payouts made at the current loot spot.
    int DialogSpotStep = 0;
    double LootSpotMoney = 0.0; ///< Taken at the current loot spot.
    double LootSpotGasoline = 0.0;
    double AllLootSpotMoney = 0.0; ///< Taken at all loot spots of this ride.
    double AllLootSpotGasoline = 0.0;
    float Energy = 0.0f;
    float SpeedFactor = 0.0f; ///< The car's motor torque.
    double LevelMoney = 0.0;  ///< From this ride's kills.
    bool IsGotLevelUp = false;
    int KilledOnLevel = 0;
    float LevelLenghtCoef = 0.0f;
    Tween MusicSetLowpassCutoffTweenProcess;
    Tween EffectsSetLowpassCutoffTweenProcess;
    Entity HeroEntity;
    Asset<MissionData> CurrentMissionData;
    bool IsCurrentMissionCompleted = false;

    void InjectData(Client::SharedData& sharedData);
    void ResetLevelData();

    /// In a ride that has not ended, also while it is paused or in a dialog.
    bool IsRideUnderWay() const;

    /// What a ride begins with: a little on the very first level, so that the tutorial comes soon, and later none.
    float StartingEnergy() const;

    double GetLevelReward() const;
    bool IsHaveRewardForMission() const;
    int ExperienceToNextLevel() const;
    int ExperienceToLevel(int level) const;

    /// The sum of the next prices of all upgrades that have been bought.
    double GetBoughtUpgradesPrice() const;

    FIELDS(CurrentGameStateType, PreviousGameStateType, CurrentTaskId, LevelProgress, SpawnedOnProgress,
           SpawnedMenuOnProgress, LastLevelIdx, LastZoneIdx, StopCounter, LootSpotCounter, LootSpotStep, DialogSpotStep,
           LootSpotMoney, LootSpotGasoline, AllLootSpotMoney, AllLootSpotGasoline, Energy, SpeedFactor, LevelMoney,
           IsGotLevelUp, KilledOnLevel, LevelLenghtCoef, IsCurrentMissionCompleted)
};

} // namespace Data
