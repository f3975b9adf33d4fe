#pragma once

#include "game/data/kinds.hpp"
#include "game/data/save_file.hpp"
#include "game/data/serializable_dictionary.hpp"

#include <optional>
#include <string>
#include <vector>

namespace Data {

/// The player's progress and settings. The names and the order of its fields are those of the save file.
class PlayerData final : public SaveLoadDataSO<PlayerData> {
public:
    struct TaskProgressData {
        int CurrentValue = 0;

        FIELDS(CurrentValue)
    };

    struct MissionProgressData {
        int CompletedCounter = 0;
        bool IsCompleted = false;
        bool IsRewardTaken = false;

        FIELDS(CompletedCounter, IsCompleted, IsRewardTaken)
    };

    struct ItemSaveData {
        std::string SoId;
        int Level = 0;
        Client::Rarity Rarity{};

        FIELDS(SoId, Level, Rarity)
    };

    using TutorialStateData = SerializableDictionary<TutorialStep, bool>;
    using LevelByUpgradeType = SerializableDictionary<UpgradeType, int>;
    using TaskProgressByType = SerializableDictionary<TaskType, TaskProgressData>;
    using NumberOfFailsPerLevelData = SerializableDictionary<int, int>;
    using EquipmentIdByType = SerializableDictionary<EquipmentType, std::string>;
    using InventoryItemById = SerializableDictionary<std::string, ItemSaveData>;

    bool IsGameLaunchedBefore = false;
    bool IsVibrationOn = true;
    bool IsMusicOn = true;
    bool IsEffectsOn = true;
    float MusicVolume = 0.5f;
    float EffectsVolume = 0.5f;
    int RadioWave = -1; ///< Below 0 until a station has been chosen.
    double Currency = 0.0;
    double Gasoline = 0.0;
    int ZoneIdx = 0;
    int LevelIdx = 0; ///< Within the zone.
    int LevelTry = 0;
    int EventLevelIdx = 0; ///< Levels completed in all.
    int PlayerLevel = 1;
    float Experience = 0.0f;
    int CarIdx = 0;
    int MissionIdx = 0;
    int LoosesAmount = 0;
    int IdleRewardLevel = 1;
    int IdleRewardSeconds = 0;
    bool IsLastBattleWasFailed = false;
    bool IsTimerGot = false;       ///< This run has added the time spent away.
    std::string IdleRewardTimeKey; ///< Network time of the last pause or quit, in Unix milliseconds.
    TutorialStep CurrentTutorialStep = TutorialStep::SkillUse;
    TutorialStateData TutrorialStates;
    LevelByUpgradeType UpgradesLevel;
    TaskProgressByType Tasks;
    std::vector<MissionProgressData> Missions;
    NumberOfFailsPerLevelData NumberOfFailsPerLevel;

    void InjectData(Client::SharedData& sharedData);

    /// The start of a new game. The three fields that count failures keep what the asset holds.
    void InitDefaultValues();

    /// Makes a record that was saved with other content, or edited, safe to play on: adds the entries that it lacks
    /// and brings indices and levels into range. Entries that the content does not know are kept.
    void FitToContent();

    /// Brings zone and level into range.
    void KeepLevelInRange();

    /// On to the next level, and from a zone's last level to the next zone's first. The very last level leads to
    /// itself, though it still counts as one more level played.
    void MoveToNextLevel();

    /// The first of the garage's tutorial steps that is still to be done.
    std::optional<TutorialStep> FirstUnfinishedGarageStep() const;

private:
    void AddMissingEntries();

    FIELDS(IsGameLaunchedBefore, IsVibrationOn, IsMusicOn, IsEffectsOn, MusicVolume, EffectsVolume, RadioWave, Currency,
           Gasoline, ZoneIdx, LevelIdx, LevelTry, EventLevelIdx, PlayerLevel, Experience, CarIdx, MissionIdx,
           LoosesAmount, IdleRewardLevel, IdleRewardSeconds, IsLastBattleWasFailed, IsTimerGot, IdleRewardTimeKey,
           CurrentTutorialStep, TutrorialStates, UpgradesLevel, Tasks, Missions, NumberOfFailsPerLevel)
};

} // namespace Data
