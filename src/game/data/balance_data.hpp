/*
 * Keeps the game's tuning numbers together in one flat asset without logic of its own. Each number
 * is declared as a member and named again in the `FIELDS` list, so adding, renaming or removing
 * one means changing both places.
 */
#pragma once

#include "engine/core/curve.hpp"
#include "game/data/base_data.hpp"

namespace Data {

/// The tuning numbers. content/config/balance.yaml gives each one's unit and reason.
struct BalanceData final : BaseDataSO {
    // The zeros here and below are only starting values, not tuned ones: a record made in code
    // without content holds them as they are.
    float TimeToDropItem = 0.0f;
    float TimeToDespawnDeadBody = 0.0f;
    float TimeToResetDailyyTasks = 0.0f;
    float DespawnVfxTime = 0.0f;
    float HideWorldUiTime = 0.0f;
    float ReloadDamageMaxTime = 0.0f;
    float EnergyEarnTime = 0.0f;
    float CarStartTime = 0.0f;
    // Gets no shape here, unlike the curve in `BalanceCurve`, which starts as a straight line.
    Curve CutOffCurve;
    float CarSpawnOffset = 0.0f;
    Vec2 OfflineTimeHourCap;
    // Money is a `double`, as `DropValue` in `EnemyData` is. A `float` holds every whole number
    // only up to 16,777,216, so larger sums would lose single units.
    double StartMoney = 0.0;
    double BaseLevelReward = 0.0;
    float LevelMultiCoef = 0.0f;
    float LevelBaseCoef = 0.0f;
    float BrakeFactor = 0.0f;
    float DestroyEnemyDistance = 0.0f;
    float EnemyWalkRadius = 0.0f;
    float WalkingEnemyPercent = 0.0f;
    float SpawnDensity = 0.0f;
    float LevelStart = 0.0f;
    float StopDistance = 0.0f;
    float LootSpotDistance = 0.0f;
    float StopBossKillRadius = 0.0f;
    float LevelLenghtCoef = 0.0f;
    float LevelLenghtM = 0.0f;
    float LevelLenghtS = 0.0f;
    float CarTargetSpeed = 0.0f;
    float LootSpotCarTargetSpeed = 0.0f;
    float CarSpeed = 0.0f;
    float NitroCarSpeedMultiplier = 0.0f;
    float CarRotateSpeed = 0.0f;
    float EnemyRotateSpeed = 0.0f;
    float CarWheelRotateSpeed = 0.0f;
    float EnemySpawnMultiplier = 0.0f;
    float EnemySpeed = 0.0f;
    float EnemyWalkSpeed = 0.0f;
    float BulletSpeed = 0.0f;
    float RocketSpeed = 0.0f;
    float SawRotationSpeed = 0.0f;
    float DecreaseSpeedCoef = 0.0f;
    Vec2 LaunchDropItemForce;
    float ExplosionRadius = 0.0f;
    float ExplosionForce = 0.0f;
    float DropItemSpeed = 0.0f;
    float PushForceCoef = 0.0f;
    bool IsTestUpgrades = false;
    // From here on the numbers start above zero, so a record that sets none of them still has a
    // positive count, range and interval.
    int LocalSampleCount = 25;
    float LocalRange = 0.1f;
    float UpdateInterval = 0.1f;

    // A member that is missing from this list still compiles, but keeps its starting value
    // whatever the content says.
    FIELDS(TimeToDropItem, TimeToDespawnDeadBody, TimeToResetDailyyTasks, DespawnVfxTime, HideWorldUiTime,
           ReloadDamageMaxTime, EnergyEarnTime, CarStartTime, CutOffCurve, CarSpawnOffset, OfflineTimeHourCap,
           StartMoney, BaseLevelReward, LevelMultiCoef, LevelBaseCoef, BrakeFactor, DestroyEnemyDistance,
           EnemyWalkRadius, WalkingEnemyPercent, SpawnDensity, LevelStart, StopDistance, LootSpotDistance,
           StopBossKillRadius, LevelLenghtCoef, LevelLenghtM, LevelLenghtS, CarTargetSpeed, LootSpotCarTargetSpeed,
           CarSpeed, NitroCarSpeedMultiplier, CarRotateSpeed, EnemyRotateSpeed, CarWheelRotateSpeed,
           EnemySpawnMultiplier, EnemySpeed, EnemyWalkSpeed, BulletSpeed, RocketSpeed, SawRotationSpeed,
           DecreaseSpeedCoef, LaunchDropItemForce, ExplosionRadius, ExplosionForce, DropItemSpeed, PushForceCoef,
           IsTestUpgrades, LocalSampleCount, LocalRange, UpdateInterval)
};

} // namespace Data
