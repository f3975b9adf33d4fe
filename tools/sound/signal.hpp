#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

namespace SoundTool {

constexpr int kSampleRate = 32000;
constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;

/// One channel of sound; full scale is -1 to 1.
using Signal = std::vector<float>;

/// One signal for mono, two of equal length for stereo.
using Channels = std::vector<Signal>;

inline std::size_t ToSamples(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

inline float DecibelsToGain(float decibels) {
    return std::pow(10.0f, decibels / 20.0f);
}

/// Adds `source` to `target` from sample `offset` on, making the target longer where it must.
inline void MixInto(Signal& target, const Signal& source, float gain, std::size_t offset = 0) {
    if (target.size() < offset + source.size()) {
        target.resize(offset + source.size());
    }
    for (std::size_t i = 0; i < source.size(); ++i) {
        target[offset + i] += source[i] * gain;
    }
}

/// White noise that is the same on every machine, so that builds are reproducible.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : _state(seed * 2654435761u | 1u) {}

    /// Between -1 and 1.
    float Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return static_cast<float>(static_cast<std::int32_t>(_state)) / 2147483648.0f;
    }

private:
    std::uint32_t _state;
};

} // namespace SoundTool
