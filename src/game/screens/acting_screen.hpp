#pragma once

#include "engine/ecs/entity.hpp"
#include "game/controls/base_screen.hpp"
#include "game/services/audio_service.hpp"

#include <utility>

namespace Client {

/// A screen that acts on the game: it sends requests to the systems, and plays sounds.
class ActingScreen : public BaseScreen {
protected:
    Ref<EntityWorld> _ecsWorld;
    Ref<AudioService> _audioService;

    void Connect(SharedData& data, AudioService& audioService, EntityWorld& world);
    PlayerData& Player() const { return *Data->PlayerData; }
    RuntimeData& Run() const { return *Data->RuntimeData; }

    /// Puts a request or an event on a new entity, for the next pass of the systems.
    template <class T>
    void Send(T message) const {
        _ecsWorld->NewEntity().Set(std::move(message));
    }

    void PlayClick() const;
    /// Loads the ride's scene, and has the level spawned in it.
    void LoadRide() const;
};

} // namespace Client
