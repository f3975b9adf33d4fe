/*
 * Brings the game's data up at the start and writes the player's record when a save is due. Until
 * ManualStart has run to its end, SaveData writes nothing. The delayed save and the saves on pause
 * and quit all go through SaveData, which also cancels a pending delay.
 */
#include "game/data/shared_data.hpp"

#include "engine/core/log.hpp"
#include "game/data/dependencies_singleton.hpp"
#include "game/utility/data_path.hpp"

namespace Client {

void SharedData::ManualStart() {
    Log::Info(Utility::GetDataPath().string());
    RuntimeData = MakeAsset<Data::RuntimeData>();
    RuntimeData->InjectData(*this);
    PlayerData->InjectData(*this);
    StaticData->InjectData(*this);
    StaticData->ResetData();
    // Relies on the defaults that InjectData has set, as members missing from the file keep them.
    // The fit to content follows, since the file may bring in values out of range.
    PlayerData->LoadData();
    PlayerData->FitToContent();
    _hasLoaded = true;
}

void SharedData::SaveData() {
    _framesUntilSave = 0;
    if (!_hasLoaded) { // A start that failed must not put an empty record over the player's progress.
        return;
    }
    Saving.Raise();
    PlayerData->IsGameLaunchedBefore = true;
    // A copy, because the write changes the status in place and a reference would always compare
    // equal.
    const Data::SaveStatus before = SaveStatus();
    if (_leave) {
        Data::PlayerData left = *PlayerData;
        _leave(left);
        // Goes through PlayerData and not the copy, whose status starts blank: it would not know
        // that saving is held back, nor pass the outcome on.
        PlayerData->SaveData(left);
    } else {
        PlayerData->SaveData();
    }
    if (SaveStatus() != before) {
        SaveStatusChanged.Raise();
    }
}

void SharedData::OnLateFrame() {
    // SaveSoon sets 2, so the first late frame counts down to 1 and the second reaches 0 and
    // saves.
    if (_framesUntilSave > 0 && --_framesUntilSave == 0) {
        SaveData();
    }
}

Ref<SceneData> SharedData::SceneData() {
    return DependenciesSingleton::Instance().SceneData;
}

void SharedData::OnPause(bool isPaused) {
    if (isPaused) {
        SaveData();
    }
}

void SharedData::OnLoaded() const {
    // RuntimeData is left out of the check because ManualStart makes it later.
    if (!StaticData || !BalanceData || !PlayerData || !AudioData) {
        throw std::invalid_argument("needs StaticData, BalanceData, PlayerData and AudioData");
    }
}

} // namespace Client
