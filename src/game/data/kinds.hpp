/*
 * Defines the enumerations that the data records and the game code share, in a header that depends
 * on no other game type. Names without a number count up from the one before, so their order
 * matters wherever the number is kept.
 */
#pragma once

#include "engine/core/named_enum.hpp"
#include "game/utility/namespaces.hpp"

namespace Client {

// The save file holds the values of the first four as numbers, so they never change.

NAMED_ENUM(UpgradeType, Health, Armor, Attack, AttackSpeed, AttackRange, DetectRange, CritChance, CritDamageMultiplier,
           Speed, SpeedUpMachineGun, Nitro, Flamethrower, AdaptiveArmor, Energy, RocketLauncher, Acceleration);

// The numbers leave gaps between the groups, and the names in between count on:
// `KillMediumZombies` is 21, `UpgradeCarHealth` 40 and `UpgradeSkillNitro` 61. A new type needs a
// number that moves none of the others.
NAMED_ENUM(TaskType, CompleteLevel = 0, KillZombies = 1, GetMoneyFromIdle = 3, KillWeakZombies = 20, KillMediumZombies,
           KillStrongZombies, KillBosses, UpgradeCarEnergy = 39, UpgradeCarHealth, UpgradeCarArmor, UpgradeCarAttack,
           UpgradeCarAttackSpeed, UpgradeCarAttackRange, UpgradeCarCritChance, UpgradeCarCritDamageMultiplier,
           UpgradeSkillMachineGun = 60, UpgradeSkillNitro, UpgradeSkillFlamethrower, UpgradeSkillAdaptiveArmor,
           UpgradeSkillRocketLauncher);

// A step inserted in the middle would shift the later ones, and an existing save would then resume
// at a different step.
NAMED_ENUM(TutorialStep, SkillUse, LeaveLevel, GoToGarage, BuyFlamethrower, UpgradeAttack, EndUpgradeTutorial, GoToMap,
           GoToLevel, GoToMission, GetRewardForFirstMission);

NAMED_ENUM(Rarity, Common, Rare, Epic, Legendary, Incredible, Mythical);

NAMED_ENUM(EquipmentType, Weapon, Ring, Gloves, Hat, Body, Boots);

NAMED_ENUM(GameStateType, None, Init, Ride, Garage, GameOver, LevelComplete, Pause, MainMenu, Dialog);

// No camera has the value 1: `Ride` is 2, and the rest count on to `ToMap` at 9.
NAMED_ENUM(CameraType, None = 0, Ride = 2, InGarage, Nitro, Stop, BossFight, StartRide, LootSpot, ToMap);

// Has no `None`, so an `EnemyData` that sets no type is `Weak`.
NAMED_ENUM(EnemyType, Weak, Medium, Strong, Boss);

NAMED_ENUM(StopType, None, Cars, Truck, Boss);

NAMED_ENUM(RoadEventType, None, Stop, LootSpot, StopBoss, Dialog);

NAMED_ENUM(ZoneType, None, Desert, Valley, City, IDKYet);

NAMED_ENUM(DayTimeType, Day, Evening, Night);

NAMED_ENUM(WeatherType, None, Rain);

NAMED_ENUM(MissionRewardType, Money, Gasoline, CarUpgrade);

} // namespace Client
