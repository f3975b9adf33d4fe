/*
 * Init posts a request for the saved audio settings, and the next Run applies and removes it. The
 * vibration needs no such step and happens in Init itself.
 */
#include "game/systems/core/device_systems.hpp"

#include "engine/platform/haptics.hpp"

namespace Client {

void AudioSystem::Init() {
    World().NewEntity().Add<InitVolumeRequest>();
}

void AudioSystem::Run() {
    for (const Entity request : _reqFilter) {
        request.Remove<InitVolumeRequest>();
        const PlayerData& player = *_data->PlayerData;
        _audioService->ChangeMusicVolume(player.MusicVolume);
        _audioService->ChangeEffectsVolume(player.EffectsVolume);
        // Only the off case is passed on. A switch that is on leaves the service as it stands.
        if (!player.IsMusicOn) {
            _audioService->ToggleMusic(false);
        }
        if (!player.IsEffectsOn) {
            _audioService->ToggleEffects(false);
        }
    }
}

void VibrationSystem::Init() {
    Haptics::Vibrate();
}

} // namespace Client
