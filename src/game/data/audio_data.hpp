/*
 * Describes sounds as data: each record joins a clip with its playback settings, and the asset
 * sorts the records into lists next to the mixers.
 */
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/asset.hpp"
#include "game/data/base_data.hpp"

#include <string>
#include <vector>

namespace Data {

struct Sound {
    std::string name; ///< One of `Sounds`.
    Asset<AudioClip> clip;
    float volume = 0.75f;
    float volumeVariance = 0.1f; ///< The whole width of the random spread, as a share.
    float pitch = 1.0f;
    float pitchVariance = 0.1f;
    bool loop = false;
    Asset<AudioMixer> mixer;
    Ref<AudioSource> source; ///< Made by the audio service.

    // `source` is left out, because it is made at run time and does not belong to the content.
    FIELDS(name, clip, volume, volumeVariance, pitch, pitchVariance, loop, mixer)
};

struct AudioData final : BaseDataSO {
    Asset<AudioMixer> musicMixer;
    Asset<AudioMixer> effectsMixer;
    Asset<AudioMixer> radioMixerGroup;
    // The list that holds a sound is what groups it, as `Sound` has no field for a category.
    std::vector<Sound> sounds;
    std::vector<Sound> soundtrackSounds;
    std::vector<Sound> uiSounds;
    std::vector<Sound> shootingLevelSounds;
    std::vector<Sound> battleSounds;

    FIELDS(musicMixer, effectsMixer, radioMixerGroup, sounds, soundtrackSounds, uiSounds, shootingLevelSounds,
           battleSounds)
};

} // namespace Data
