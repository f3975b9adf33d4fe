#pragma once

#include "engine/ecs/filter.hpp"
#include "game/components/flow.hpp"
#include "game/services/audio_service.hpp"

namespace Client {

/// Applies the saved volumes and switches in the first frame.
class AudioSystem final : public System {
public:
    void Init() override;
    void Run() override;

private:
    Injected<SharedData> _data{this};
    Injected<AudioService> _audioService{this};
    Filter<InitVolumeRequest> _reqFilter{this};
};

/// One buzz as the game starts, whatever the vibration switch says.
class VibrationSystem final : public System {
public:
    void Init() override;
};

} // namespace Client
