#include "engine/audio/audio_output.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"

#include <stdexcept>
#include <utility>

namespace Engine {
namespace {

/// Effects stay in memory once heard. Anything longer is music, and is held only while it plays.
constexpr float kLongestKeptClip = 10.0f;

/// Long enough for the device to have mixed one block, in which it ramps the level down.
constexpr double kFadeSeconds = 0.08;

} // namespace

AudioOutput::AudioOutput(AudioMode mode) : _device(SoundDevice::Open(mode)) {
    if (!_device && mode != AudioMode::Silent) {
        Log::Info("There is no sound device; playing on in silence.");
    }
}

std::vector<float> AudioOutput::PullMix(float seconds) {
    const auto& device = Get()._device;
    if (!device || !device->IsLoopback()) {
        throw std::logic_error("The mix can only be pulled from a loopback device.");
    }
    return device->Render(seconds);
}

void AudioOutput::FinishFrame() {
    _sources.ForEach([](AudioSource& source) { RunGuarded([&source] { source.FinishFrame(); }); });
    std::erase_if(_fadingVoices, [](const FadingVoice& voice) { return voice.SilentAt <= Time::UnscaledNow(); });
}

void AudioOutput::SetPaused(bool isPaused) {
    if (_device) {
        _device->SetPaused(isPaused);
    }
}

std::unique_ptr<Voice> AudioOutput::StartVoice(const AudioClip& clip, const VoiceSettings& settings) {
    if (!_device) {
        return nullptr;
    }
    if (clip.Length() > kLongestKeptClip) {
        return std::make_unique<Voice>(clip.File(), settings);
    }
    std::shared_ptr<const SampleBuffer>& kept = _keptSamples[clip.File().Path()];
    if (!kept) {
        kept = std::make_shared<const SampleBuffer>(clip.File());
    }
    return std::make_unique<Voice>(kept, settings);
}

void AudioOutput::FadeOut(std::unique_ptr<Voice> voice) {
    if (voice) {
        voice->Mute();
        _fadingVoices.push_back({std::move(voice), Time::UnscaledNow() + kFadeSeconds});
    }
}

} // namespace Engine
