/*
 * Gives each listed sound its own source on one container object, and plays or stops it by name.
 * The constructor copies clip, loop and mixer into the source once, whereas Play sets volume and
 * pitch anew each time. Switches and sliders both write the volume parameter of a mixer in
 * decibels, with one mixer for music and one for effects, so they act on whole groups and not on
 * single sounds.
 */
#include "game/services/audio_service.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/scenes.hpp"

#include <algorithm>
#include <cmath>

namespace Client {
namespace {

constexpr std::string_view kVolume = "AudioVolume";
constexpr float kSwitchedOnDecibels = -5.0f;
constexpr float kSilentDecibels = -80.0f;
constexpr float kMusicOffsetDecibels = -8.0f;
constexpr float kQuietestSlider = 0.1f;

constexpr float minCutoff = 0.0f;
constexpr float maxCutoff = 22000.0f;

float SliderDecibels(float value, float offset) {
    // Converts a linear level to decibels: 1 gives 0, 0.5 about -6 and 0.1 gives -20, before the
    // offset. Anything below 0.1 drops straight to -80, which also keeps zero away from the
    // logarithm.
    return value < kQuietestSlider ? kSilentDecibels : 20.0f * std::log10(value) + offset;
}

float Varied(float value, float variance) {
    // The variance is the full width of the spread, half to each side: 0.2 gives a factor between
    // 0.9 and 1.1.
    return value * (1.0f + Random::Range(-variance / 2.0f, variance / 2.0f));
}

} // namespace

AudioService::AudioService(SharedData& data)
    : _audioData(*data.AudioData), _data(data),
      _audioSourcesContainer(&Scenes::Instantiate(*data.Templates().EmptyTemplate)) {
    _audioSourcesContainer->Name = "AudioContainer";
    for (std::vector<Sound>* list : {&_audioData.sounds, &_audioData.soundtrackSounds, &_audioData.uiSounds,
                                     &_audioData.shootingLevelSounds, &_audioData.battleSounds}) {
        for (Sound& sound : *list) {
            sound.source = &_audioSourcesContainer->AddComponent<AudioSource>();
            sound.source->Clip = sound.clip;
            sound.source->Loop = sound.loop;
            sound.source->Mixer = sound.mixer;
            // Keeps pointers into the lists of the audio data, so those lists must not grow,
            // shrink or be reordered while the service lives.
            _allSounds.push_back(&sound);
        }
    }
    // The radio's source belongs to no Sound and is not in _allSounds, so StopAllSounds leaves it
    // playing.
    _radioSource = &_audioSourcesContainer->AddComponent<AudioSource>();
    _radioSource->Mixer = _audioData.radioMixerGroup;
}

const Sound* AudioService::Find(std::string_view soundName) const {
    // The first match wins. If two lists share a name, the order of the lists in the constructor
    // decides.
    const auto found = std::ranges::find(_allSounds, soundName, &Sound::name);
    if (found == _allSounds.end()) {
        Log::Warning("Sound: " + std::string{soundName} + " not found!");
        return nullptr;
    }
    return *found;
}

void AudioService::Play(std::string_view soundName) const {
    if (const Sound* sound = Find(soundName)) {
        // Varies the stored values, not those left on the source, so the changes do not add up
        // over repeated plays.
        sound->source->Volume = Varied(sound->volume, sound->volumeVariance);
        sound->source->Pitch = Varied(sound->pitch, sound->pitchVariance);
        sound->source->Play();
    }
}

void AudioService::Stop(std::string_view soundName) const {
    if (const Sound* sound = Find(soundName)) {
        sound->source->Stop();
    }
}

void AudioService::StopAllSoundtracks() const {
    for (const Sound& sound : _audioData.soundtrackSounds) {
        sound.source->Stop();
    }
}

void AudioService::StopAllSounds() const {
    for (const Sound* sound : _allSounds) {
        sound->source->Stop();
    }
}

void AudioService::ToggleMusic(bool on) const {
    // Switching on sets a fixed level, whatever the slider showed before.
    _audioData.musicMixer->SetFloat(kVolume, on ? kSwitchedOnDecibels : kSilentDecibels);
}

void AudioService::ToggleEffects(bool on) const {
    _audioData.effectsMixer->SetFloat(kVolume, on ? kSwitchedOnDecibels : kSilentDecibels);
}

void AudioService::ChangeMusicVolume(float value) const {
    // With the offset, a full slider gives -8 decibels for music, against 0 for effects. At 0.5
    // music is at about -14.
    _audioData.musicMixer->SetFloat(kVolume, SliderDecibels(value, kMusicOffsetDecibels));
}

void AudioService::ChangeEffectsVolume(float value) const {
    _audioData.effectsMixer->SetFloat(kVolume, SliderDecibels(value, 0.0f));
}

void AudioService::MusicSetLowpassCutoff(float value) const {
    SetLowpassCutoff(*_audioData.musicMixer, value);
}

void AudioService::EffectSetLowpassCutoff(float value) const {
    SetLowpassCutoff(*_audioData.effectsMixer, value);
}

void AudioService::SetLowpassCutoff(AudioMixer& mixer, float value) const {
    const float share = Clamp01(value);
    // The curve scales a straight ramp from 0 to 22000. A share of 0.5 gives 11000 times the
    // curve's value at 0.5.
    mixer.SetFloat("LowpassCutoff",
                   _data.BalanceData->CutOffCurve.Evaluate(share) * std::lerp(minCutoff, maxCutoff, share));
}

} // namespace Client
