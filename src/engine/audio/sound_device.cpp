/*
 * Plays samples through OpenAL. `Open` makes a device and a current context, which the buffers and
 * voices made afterwards rely on. A voice queues buffers on one source; for a long file it starts
 * with one piece, and each `ReadOn` queues another until the file is used up. Gain, pitch, looping
 * and filter all go through `Apply`, which does nothing when the settings are unchanged.
 */
#include "engine/audio/sound_device.hpp"

#include "engine/audio/audio_mixer.hpp"
#include "engine/core/math.hpp"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <string_view>
#include <utility>

namespace Engine {
namespace {

constexpr size_t kLoopbackChannels = 2;

constexpr float kReferenceFrequency = 5000.0f;

/// The filter cannot close further than this, in hertz; below it the sound fades out instead.
constexpr float kLowestCutoff = 160.0f;

/// Sound drivers print their whole search for a device. This keeps it off the terminal.
class HushedErrorStream {
public:
    // The duplicate keeps the real error stream reachable, so that the destructor can put it back.
    // Until then the whole process writes its errors to nowhere.
    HushedErrorStream() : _saved(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    HushedErrorStream(const HushedErrorStream&) = delete;
    ~HushedErrorStream() {
        dup2(_saved, STDERR_FILENO);
        close(_saved);
    }

private:
    int _saved;
};

/// OpenAL's low-pass is set by its gain at 5 kHz. This is the gain there of a two-pole filter with that cut-off.
float GainAtReference(float cutoff) {
    // A gain of 1 leaves the sound unfiltered. Below that, a cut-off of 5000 gives about 0.71 and
    // one of 2500 about 0.24.
    if (cutoff >= AudioMixer::kOpenCutoff) {
        return 1.0f;
    }
    return 1.0f / std::sqrt(1.0f + std::pow(kReferenceFrequency / std::fmax(cutoff, kLowestCutoff), 4.0f));
}

/// The default joins samples by straight lines, which adds a hiss to bright sounds.
void UseCubicResampler(ALuint source) {
    // Resamplers are looked up by name because their indices are the library's own. If none
    // matches, the source keeps its default.
    for (ALint index = 0; index < alGetInteger(AL_NUM_RESAMPLERS_SOFT); ++index) {
        if (std::string_view{alGetStringiSOFT(AL_RESAMPLER_NAME_SOFT, index)}.starts_with("Cubic")) {
            alSourcei(source, AL_SOURCE_RESAMPLER_SOFT, index);
        }
    }
}

/// Enough to outlast the longest stall between two frames.
size_t SamplesInAPiece(const WaveFile& file) {
    constexpr size_t kSeconds = 3;
    // Counts every channel, as `SampleCount` does: stereo at 44100 makes 264600 samples.
    return kSeconds * file.SampleRate() * file.Channels();
}

} // namespace

// Owns the device and its context, either of which stays null if opening failed halfway. The
// context has to be released before it is destroyed, and the device is closed last.
struct SoundDevice::Handles {
    ~Handles() {
        if (Context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(Context);
        }
        if (Device) {
            alcCloseDevice(Device);
        }
    }

    ALCdevice* Device = nullptr;
    ALCcontext* Context = nullptr;
};

std::unique_ptr<SoundDevice> SoundDevice::Open(AudioMode mode) {
    if (mode == AudioMode::Silent) {
        return nullptr;
    }
    const bool isLoopback = mode == AudioMode::Loopback;
    // Pairs of a name and a value, ended by the single zero pushed below.
    std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
    if (isLoopback) {
        // A loopback device has no hardware to take a format from. `Render` counts on exactly this
        // one: stereo floats at `kLoopbackRate`.
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate});
    }
    attributes.push_back(0);

    const HushedErrorStream hushed;
    auto handles = std::make_unique<Handles>();
    handles->Device = isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    handles->Context = handles->Device ? alcCreateContext(handles->Device, attributes.data()) : nullptr;
    if (!handles->Context || !alcMakeContextCurrent(handles->Context)) {
        // Returning here also frees whatever was opened, through the destructor of `Handles`.
        return nullptr;
    }
    return std::unique_ptr<SoundDevice>{new SoundDevice{std::move(handles), isLoopback}};
}

SoundDevice::SoundDevice(std::unique_ptr<Handles> handles, bool isLoopback)
    : _handles(std::move(handles)), _isLoopback(isLoopback) {}

SoundDevice::~SoundDevice() = default;

void SoundDevice::SetPaused(bool isPaused) {
    // A loopback mix moves on only when it is rendered, so there is nothing to pause.
    if (_isLoopback) {
        return;
    }
    if (isPaused) {
        alcDevicePauseSOFT(_handles->Device);
    } else {
        alcDeviceResumeSOFT(_handles->Device);
    }
}

std::vector<float> SoundDevice::Render(float seconds) {
    // A frame is one sample for each channel: half a second is 24000 frames, and so 48000 floats.
    const auto frames = static_cast<ALCsizei>(std::lround(seconds * kLoopbackRate));
    std::vector<float> mix(frames * kLoopbackChannels);
    alcRenderSamplesSOFT(_handles->Device, mix.data(), frames);
    return mix;
}

SampleBuffer::SampleBuffer(const WaveFile& file, size_t first, size_t most) {
    const std::vector<int16_t> samples = file.ReadSamples(first, most);
    alGenBuffers(1, &_buffer);
    // OpenAL copies the samples, so the vector may end with this constructor.
    alBufferData(_buffer, file.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), file.SampleRate());
}

SampleBuffer::~SampleBuffer() {
    alDeleteBuffers(1, &_buffer);
}

Voice::Voice(std::shared_ptr<const SampleBuffer> samples, const VoiceSettings& settings) {
    alGenFilters(1, &_filter);
    alFilteri(_filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    alGenSources(1, &_source);
    Queue(std::move(samples));
    // Sends the left and right of a stereo clip straight to their own speakers.
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    UseCubicResampler(_source);
    Apply(settings);
    alSourcePlay(_source);
}

Voice::Voice(const WaveFile& file, const VoiceSettings& settings)
    : Voice(std::make_shared<const SampleBuffer>(file, 0, SamplesInAPiece(file)), settings) {
    // Set only after the first piece is queued, which `ReadOn` counts as already read.
    _file = file;
}

Voice::~Voice() {
    // The source goes first, because a buffer cannot be deleted while it is queued on one. The
    // members in `_queued` are released after this body.
    alDeleteSources(1, &_source);
    alDeleteFilters(1, &_filter);
}

void Voice::Queue(std::shared_ptr<const SampleBuffer> samples) {
    // Keeps a share of the buffer for as long as the source may play it. Nothing is taken off the
    // queue, so its length also tells how much of the file has been read.
    alSourceQueueBuffers(_source, 1, &_queued.emplace_back(std::move(samples))->_buffer);
}

void Voice::ReadOn() {
    // Taken out meanwhile, so that a file which cannot be read is not tried again.
    std::optional<WaveFile> file = std::exchange(_file, {});
    const size_t piece = file ? SamplesInAPiece(*file) : 0;
    // Of 600000 samples in pieces of 264600, the second call reads the last 70800. The third finds
    // 793800 covered and leaves `_file` empty.
    if (file && _queued.size() * piece < file->SampleCount()) {
        Queue(std::make_shared<const SampleBuffer>(*file, _queued.size() * piece, piece));
        _file = std::move(file);
    }
}

void Voice::Apply(const VoiceSettings& settings) {
    // Stores the new settings and compares them with the old ones in one step.
    if (std::exchange(_applied, settings) == settings) {
        return;
    }
    // Below the lowest cut-off the gain falls in proportion: a cut-off of 80 halves it.
    alSourcef(_source, AL_GAIN, Clamp01(settings.Gain) * Clamp01(settings.Cutoff / kLowestCutoff));
    alSourcef(_source, AL_PITCH, settings.Pitch);
    alSourcei(_source, AL_LOOPING, settings.Loop);
    // A source copies its filter, so it must be given the filter again after each change.
    alFilterf(_filter, AL_LOWPASS_GAINHF, GainAtReference(settings.Cutoff));
    alSourcei(_source, AL_DIRECT_FILTER, static_cast<ALint>(_filter));
}

void Voice::Mute() {
    // Starts from the applied settings so that only the gain changes while the voice fades.
    VoiceSettings muted = _applied;
    muted.Gain = 0.0f;
    Apply(muted);
}

} // namespace Engine
