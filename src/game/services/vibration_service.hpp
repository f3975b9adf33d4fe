#pragma once

#include "engine/platform/haptics.hpp"
#include "game/data/shared_data.hpp"

namespace Client {

class VibrationService {
public:
    explicit VibrationService(SharedData& data) : _data(data) {}

    /// Only when the player has vibration switched on.
    void Vibrate(HapticType hapticType) const {
        if (_data.PlayerData->IsVibrationOn) {
            Haptics::Play(hapticType);
        }
    }

private:
    SharedData& _data;
};

} // namespace Client
