#pragma once

#include "engine/audio/audio_mode.hpp"
#include "engine/audio/sound_device.hpp"
#include "engine/core/facility.hpp"
#include "engine/core/roster.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

namespace Engine {

class AudioClip;
class AudioSource;

/// Mixes every source, through a limiter, to wherever the run's sound goes.
class AudioOutput : public Facility<AudioOutput> {
public:
    explicit AudioOutput(AudioMode mode);

    /// The next stretch of the mix, left and right in turn at `SoundDevice::kLoopbackRate`. Only pulling moves the
    /// mix on; stepping the game does not. Throws in any mode but `Loopback`.
    static std::vector<float> PullMix(float seconds);

    // For the frame loop.
    void FinishFrame();
    void SetPaused(bool isPaused);

private:
    friend class AudioSource;

    struct FadingVoice {
        std::unique_ptr<Voice> Fading;
        double SilentAt; ///< Unscaled time.
    };

    /// Null without a device.
    std::unique_ptr<Voice> StartVoice(const AudioClip& clip, const VoiceSettings& settings);

    /// Ends a voice without the click of cutting it off.
    void FadeOut(std::unique_ptr<Voice> voice);

    std::unique_ptr<SoundDevice> _device;
    std::map<std::filesystem::path, std::shared_ptr<const SampleBuffer>> _keptSamples;
    std::vector<FadingVoice> _fadingVoices;
    Roster<AudioSource> _sources;
};

} // namespace Engine
