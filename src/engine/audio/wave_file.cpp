/*
 * Reads 16-bit WAV files. The constructor walks the chunks once and remembers the format and where
 * the samples lie, without keeping the file open. `ReadSamples` opens it anew for each stretch and
 * trusts that offset, so the file must not change in between. Problems end in `Fail`, which throws
 * with the path.
 */
#include "engine/audio/wave_file.hpp"

#include <algorithm>
#include <bit>
#include <fmt/format.h>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace Engine {
namespace {

static_assert(std::endian::native == std::endian::little, "Headers and samples are read as they lie in the file.");

constexpr int kPlainSamples = 1;
constexpr int kSampleBits = 16;

struct Tag {
    char Letters[4];

    bool Is(std::string_view name) const { return std::string_view{Letters, sizeof Letters} == name; }
};

struct ChunkHeader {
    Tag Name;
    std::uint32_t Bytes;
};

// Read straight from the file, so the order and sizes of the fields must stay as they are. They
// add up to 16 bytes without padding.
struct Format {
    std::uint16_t Encoding;
    std::uint16_t Channels;
    std::int32_t SampleRate;
    std::uint32_t BytesPerSecond;
    std::uint16_t FrameBytes;
    std::uint16_t SampleBits;
};

/// Zeroed past the end of the file.
template <class T>
T ReadRaw(std::istream& stream) {
    T value{};
    stream.read(reinterpret_cast<char*>(&value), sizeof value);
    return value;
}

} // namespace

WaveFile::WaveFile(std::filesystem::path path) : _path(std::move(path)) {
    std::ifstream stream{_path, std::ios::binary};
    if (!stream) {
        Fail("cannot be opened");
    }
    // A file too short for these reads yields zeroed tags, which match neither name.
    if (!ReadRaw<ChunkHeader>(stream).Name.Is("RIFF") || !ReadRaw<Tag>(stream).Is("WAVE")) {
        Fail("is not a WAV file");
    }
    // Stays zeroed if no format chunk comes before the data, and is then refused by the encoding
    // check below.
    Format format{};
    auto chunk = ReadRaw<ChunkHeader>(stream);
    for (; stream && !chunk.Name.Is("data"); chunk = ReadRaw<ChunkHeader>(stream)) {
        // A chunk is padded to an even size.
        const std::streamoff next = std::streamoff{stream.tellg()} + chunk.Bytes + chunk.Bytes % 2;
        if (chunk.Name.Is("fmt ")) {
            format = ReadRaw<Format>(stream);
        }
        // Seeking from the chunk's start skips any part of a format chunk beyond the fields read.
        stream.seekg(next);
    }
    _samplesOffset = stream.tellg();
    // The size in the header is checked against the real file, so that later reads can rely on it.
    if (!stream || std::cmp_greater(_samplesOffset + chunk.Bytes, std::filesystem::file_size(_path))) {
        Fail("is cut short");
    }
    if (format.Encoding != kPlainSamples || format.SampleBits != kSampleBits || format.SampleRate <= 0 ||
        (format.Channels != 1 && format.Channels != 2)) {
        Fail("must hold 16-bit mono or stereo samples");
    }
    _channels = format.Channels;
    _sampleRate = format.SampleRate;
    // Rounds down to whole frames: 10 bytes of stereo hold 5 samples, of which 4 count.
    _sampleCount = chunk.Bytes / sizeof(std::int16_t) / format.Channels * format.Channels;
}

float WaveFile::Seconds() const {
    return static_cast<float>(static_cast<double>(_sampleCount) / _channels / _sampleRate);
}

std::vector<std::int16_t> WaveFile::ReadSamples(std::size_t first, std::size_t most) const {
    // The inner minimum keeps the subtraction from wrapping below zero. Of 10 samples, starting at
    // 8 and asking for 5 gives 2, and starting at 12 gives none.
    std::vector<std::int16_t> samples(std::min(most, _sampleCount - std::min(first, _sampleCount)));
    std::ifstream stream{_path, std::ios::binary};
    stream.seekg(_samplesOffset + static_cast<std::streamoff>(first * sizeof(std::int16_t)));
    if (!stream.read(reinterpret_cast<char*>(samples.data()),
                     static_cast<std::streamsize>(samples.size() * sizeof(std::int16_t)))) {
        Fail("cannot be read");
    }
    return samples;
}

void WaveFile::Fail(const char* problem) const {
    throw std::runtime_error(fmt::format("{} {}", _path.string(), problem));
}

} // namespace Engine
