/*
 * Declares the launch step, which acts once, and the step that turns state requests into the
 * current state.
 */
#pragma once

#include "engine/ecs/filter.hpp"
#include "game/components/flow.hpp"
#include "game/services/audio_service.hpp"

namespace Client {

class InitGameSystem final : public System {
public:
    void Init() override;

private:
    Injected<SharedData> _data{this};
    Injected<AudioService> _audioService{this};
};

// Serves every waiting request in one pass, so with several the last one served decides the state.
class SetGameStateSystem final : public System {
public:
    void Run() override;

private:
    Injected<SharedData> _data{this};
    Filter<SetGameStateRequest> _requestFilter{this};
};

} // namespace Client
