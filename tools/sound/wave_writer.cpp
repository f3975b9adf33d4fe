/*
 * Builds a complete WAV image in one string, header first and then interleaved samples, and writes
 * it out in one go.
 */
#include "sound/wave_writer.hpp"

#include <cmath>
#include <fstream>
#include <stdexcept>

namespace SoundTool {
namespace {

constexpr std::size_t kSampleBytes = 2;
constexpr std::size_t kFormatBytes = 16;
// "WAVE" takes 4 bytes, the format chunk 8 + 16 and the data chunk's header 8.
constexpr std::size_t kHeaderBytesAfterSize = 36;
constexpr std::size_t kPlainSamples = 1;
constexpr float kFullScale = 32767;

void AppendLittleEndian(std::string& bytes, std::size_t value, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        bytes.push_back(static_cast<char>(value >> (8 * i)));
    }
}

} // namespace

void WriteWave(const std::string& file, const Channels& channels) {
    // Needs at least one channel, and none shorter than the first.
    const std::size_t frames = channels.front().size();
    const std::size_t frameBytes = channels.size() * kSampleBytes;

    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, kHeaderBytesAfterSize + frames * frameBytes, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, kFormatBytes, 4);
    AppendLittleEndian(bytes, kPlainSamples, 2);
    AppendLittleEndian(bytes, channels.size(), 2);
    AppendLittleEndian(bytes, kSampleRate, 4);
    AppendLittleEndian(bytes, kSampleRate * frameBytes, 4);
    AppendLittleEndian(bytes, frameBytes, 2);
    AppendLittleEndian(bytes, 8 * kSampleBytes, 2);
    bytes += "data";
    AppendLittleEndian(bytes, frames * frameBytes, 4);
    for (std::size_t i = 0; i < frames; ++i) {
        for (const Signal& channel : channels) {
            // Negative samples wrap to two's complement: -1 becomes -32767, whose low bytes are 01
            // 80. Samples must stay within -1 to 1 to fit.
            AppendLittleEndian(bytes, static_cast<std::size_t>(std::lround(channel[i] * kFullScale)), kSampleBytes);
        }
    }

    // Flushing before the test lets errors from buffered output raise the exception too.
    std::ofstream stream{file, std::ios::binary};
    if (!(stream << bytes << std::flush)) {
        throw std::runtime_error(file + ": cannot be written");
    }
}

} // namespace SoundTool
