#include "engine/audio/audio_source.hpp"

#include "engine/audio/audio_output.hpp"
#include "engine/core/time.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

constexpr float kLowestPitch = 0.01f;

} // namespace

void AudioSource::Play() {
    Stop();
    _playedClip = Clip;
    _position = 0.0;
    _isPlaying = _isStarting = Clip && IsLive();
}

void AudioSource::Stop() {
    _isPlaying = _isStarting = false;
    AudioOutput::Get().FadeOut(std::move(_voice));
}

void AudioSource::OnEnable() {
    AudioOutput::Get()._sources.Add(*this);
}

void AudioSource::OnDisable() {
    Stop();
    AudioOutput::Get()._sources.Remove(*this);
}

void AudioSource::FinishFrame() {
    // Starting only now lets a mixer that is muted later in the same frame keep the first samples in.
    if (std::exchange(_isStarting, false)) {
        _voice = AudioOutput::Get().StartVoice(*_playedClip, Settings());
        return;
    }
    // The device runs a little behind the clock, so a voice is left to reach its end by itself.
    if (_voice) {
        _voice->Apply(Settings());
        _voice->ReadOn();
    }
    if (_isPlaying) {
        const double length = _playedClip->Length();
        _position += Time::UnscaledDelta() * Settings().Pitch;
        _isPlaying = Loop || _position < length;
        _position = std::fmod(_position, length);
    }
}

VoiceSettings AudioSource::Settings() const {
    return {.Gain = Volume * (Mixer ? Mixer->TotalGain() : 1.0f),
            .Pitch = std::max(kLowestPitch, Pitch),
            .Cutoff = Mixer ? Mixer->TotalCutoff() : AudioMixer::kOpenCutoff,
            .Loop = Loop};
}

} // namespace Engine
