#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace Engine {

/// A WAV file of 16-bit samples, mono or stereo. Opening one reads its header only.
class WaveFile {
public:
    /// Throws if the file is missing, cut short or of another format.
    explicit WaveFile(std::filesystem::path path);

    const std::filesystem::path& Path() const { return _path; }
    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    float Seconds() const;

    /// The channels are interleaved, and each counts.
    std::size_t SampleCount() const { return _sampleCount; }
    std::vector<std::int16_t> ReadSamples(std::size_t first = 0, std::size_t most = SIZE_MAX) const;

private:
    [[noreturn]] void Fail(const char* problem) const;

    std::filesystem::path _path;
    int _channels = 0;
    int _sampleRate = 0;
    std::streamoff _samplesOffset = 0;
    std::size_t _sampleCount = 0;
};

} // namespace Engine
