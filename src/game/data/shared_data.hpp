#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "game/data/balance_data.hpp"
#include "game/data/player_data.hpp"
#include "game/data/runtime_data.hpp"
#include "game/data/static_data.hpp"

#include <functional>

namespace Data {
struct AudioData;
}

namespace Client {

class SceneData;

/// The hub of all game data. It saves the player's record when the program is paused or quits, and soon after the
/// moments that a crash must not take back: a ride's end, a purchase, a collected reward.
class SharedData final : public Component {
public:
    Asset<Data::StaticData> StaticData;
    Asset<Data::BalanceData> BalanceData;
    Asset<Data::PlayerData> PlayerData;
    Asset<Data::RuntimeData> RuntimeData; ///< Made by `ManualStart`.
    Asset<Data::AudioData> AudioData;

    /// The last moment to put something into the record that is about to be written.
    Event<> Saving;

    /// Fills the player's record with its defaults and lays the save file over them.
    void ManualStart();
    void SaveData();

    /// Saves as a pause does, at the end of the next frame: by then the money and fuel requests of this frame have been
    /// booked, whichever callback sent them.
    void SaveSoon() { _framesUntilSave = kFramesUntilSave; }

    /// While a screen is up whose every way out changes the record (the level-complete screen moves the player on to
    /// the next level), a save holds the record as leaving will make it, so that a crash there keeps what was won.
    /// `leave` changes a copy of the record; an empty one ends this.
    void SaveAsLeftBy(std::function<void(Data::PlayerData&)> leave) { _leave = std::move(leave); }

    /// The save file could not be read, so nothing is written over it in this run.
    bool IsSaveHeldBack() const { return PlayerData->IsSaveHeldBack(); }
    const Data::SaveStatus& SaveStatus() const { return PlayerData->SaveStatus(); }

    /// After a save whose outcome differs from the last one's.
    Event<> SaveStatusChanged;
    void ResetData() const { PlayerData->ResetData(); }

    /// Of the module that is loaded; empty between two.
    static Ref<Client::SceneData> SceneData();

    /// The level that the player's next ride will be on.
    const LevelData& CurrentLevel() const { return Level(PlayerData->ZoneIdx, PlayerData->LevelIdx); }

    /// The level that the ride began with, whatever has happened to the player's record since.
    const LevelData& RideLevel() const { return Level(RuntimeData->LastZoneIdx, RuntimeData->LastLevelIdx); }
    const LevelData& Level(int zone, int level) const { return *StaticData->Zones.at(zone)->Levels.at(level); }

    /// The loot spot that was spawned last.
    const LootSpotData& CurrentLootSpot() const { return RideLevel().LootSpots.at(RuntimeData->LootSpotCounter - 1); }

    const CarData& CurrentCar() const { return *StaticData->AllCars.at(PlayerData->CarIdx); }
    UpgradeData& Upgrade(UpgradeType type) const { return *StaticData->AllUpgradeDataByUpgradeType[type]; }
    const TemplateData& Templates() const { return StaticData->TemplateData; }

    void OnPause(bool isPaused) override;
    void OnQuit() override { SaveData(); }
    void OnLateFrame() override;
    void OnLoaded() const;

private:
    static constexpr int kFramesUntilSave = 2;

    bool _hasLoaded = false;
    std::function<void(Data::PlayerData&)> _leave;
    int _framesUntilSave = 0; ///< 0 while no save is due.

    FIELDS(StaticData, BalanceData, PlayerData, AudioData)
};

} // namespace Client
