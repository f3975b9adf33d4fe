#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/core/asset.hpp"
#include "engine/core/fields.hpp"
#include "game/utility/namespaces.hpp"

#include <stdexcept>
#include <vector>

namespace Client {

class RadioStationConfig {
public:
    /// Its place on the dial, from 1 to 100.
    int RadioWave() const { return _radioWave; }
    /// In the order they are played.
    const std::vector<Asset<AudioClip>>& Clips() const { return _clips; }

    void OnLoaded() const {
        if (_clips.empty()) {
            throw std::invalid_argument("A station needs at least one clip.");
        }
    }

private:
    int _radioWave = 1;
    std::vector<Asset<AudioClip>> _clips;

    FIELDS(_radioWave, _clips)
};

class RadioConfig {
public:
    /// Loops while the dial moves.
    const Asset<AudioClip>& ChangeStationSound() const { return _changeStationSound; }
    /// Seconds that the dial takes from one wave to the next.
    float ChangeOnePointTime() const { return _changeOnePointTime; }
    /// In dial order.
    const std::vector<RadioStationConfig>& Stations() const { return _stations; }

    void OnLoaded() const {
        if (_stations.empty()) {
            throw std::invalid_argument("The radio needs at least one station.");
        }
    }

private:
    Asset<AudioClip> _changeStationSound;
    float _changeOnePointTime = 0.0f;
    std::vector<RadioStationConfig> _stations;

    FIELDS(_changeStationSound, _changeOnePointTime, _stations)
};

} // namespace Client
