#pragma once

#include "engine/audio/audio_mode.hpp"
#include "engine/audio/wave_file.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

/// The only file that speaks to OpenAL. Buffers and voices need an open device, and must end before it does.
namespace Engine {

class SoundDevice {
public:
    static constexpr int kLoopbackRate = 48000;

    /// Null when silent, or when there is no such device.
    static std::unique_ptr<SoundDevice> Open(AudioMode mode);
    ~SoundDevice();

    bool IsLoopback() const { return _isLoopback; }
    void SetPaused(bool isPaused);

    /// Loopback only. Left and right in turn.
    std::vector<float> Render(float seconds);

private:
    struct Handles;

    SoundDevice(std::unique_ptr<Handles> handles, bool isLoopback);

    std::unique_ptr<Handles> _handles;
    bool _isLoopback;
};

/// A clip's samples, or a stretch of them, in the device's memory.
class SampleBuffer {
public:
    explicit SampleBuffer(const WaveFile& file, size_t first = 0, size_t most = SIZE_MAX);
    SampleBuffer(const SampleBuffer&) = delete;
    ~SampleBuffer();

private:
    friend class Voice;

    unsigned _buffer = 0;
};

struct VoiceSettings {
    float Gain = 0.0f;
    float Pitch = 0.0f;
    float Cutoff = 0.0f; ///< Of the low-pass filter, in hertz.
    bool Loop = false;

    bool operator==(const VoiceSettings&) const = default;
};

/// One playing of a clip, which begins at once.
class Voice {
public:
    Voice(std::shared_ptr<const SampleBuffer> samples, const VoiceSettings& settings);

    /// Begins with the first seconds of a file that is too long to read within a frame. `ReadOn` adds the next ones.
    Voice(const WaveFile& file, const VoiceSettings& settings);
    Voice(const Voice&) = delete;
    ~Voice();

    void ReadOn();
    void Apply(const VoiceSettings& settings);
    void Mute();

private:
    void Queue(std::shared_ptr<const SampleBuffer> samples);

    std::vector<std::shared_ptr<const SampleBuffer>> _queued;
    std::optional<WaveFile> _file; ///< While there are pieces of it to read.
    VoiceSettings _applied;
    unsigned _source = 0;
    unsigned _filter = 0;
};

} // namespace Engine
