#pragma once

#include "engine/scene/scene_object.hpp"
#include "game/data/audio_data.hpp"
#include "game/data/shared_data.hpp"

#include <string_view>
#include <vector>

namespace Client {

/// Plays the sounds of `Sounds` by name. Each has one source, so playing one that is still heard starts it again.
class AudioService final : public Object {
public:
    explicit AudioService(SharedData& data);

    SharedData& Data() const { return _data; }
    AudioSource& RadioSource() const { return *_radioSource; }

    void Play(std::string_view soundName) const;
    void Stop(std::string_view soundName) const;
    void StopAllSoundtracks() const;
    void StopAllSounds() const;

    // A switch and a slider (0 to 1) set the same level, so the one used last decides.
    void ToggleMusic(bool on) const;
    void ToggleEffects(bool on) const;
    void ChangeMusicVolume(float value) const;
    void ChangeEffectsVolume(float value) const;

    // From 0, muffled to nothing, to 1, fully open.
    void MusicSetLowpassCutoff(float value) const;
    void EffectSetLowpassCutoff(float value) const;

private:
    /// Warns, and gives null, for a name that no sound has.
    const Sound* Find(std::string_view soundName) const;
    void SetLowpassCutoff(AudioMixer& mixer, float value) const;

    AudioData& _audioData;
    SharedData& _data;
    Ref<AudioSource> _radioSource;
    Ref<SceneObject> _audioSourcesContainer;
    std::vector<const Sound*> _allSounds;
};

} // namespace Client
