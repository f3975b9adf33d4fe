#include "sound/oscillator.hpp"

#include <algorithm>
#include <cmath>

namespace SoundTool {
namespace {

constexpr float kShortestPeriod = 4;
constexpr float kPickNoise = 0.25f;
/// The share of the sample before that each trip along the string takes on; it dulls the tone as it rings.
constexpr float kStringDamping = 0.3f;

float Fraction(float turns) {
    return turns - std::floor(turns);
}

/// A saw whose jump is rounded over two samples, which removes most of what would fold back as aliasing.
float BandLimitedSaw(float phase, float step) {
    float value = 2 * phase - 1;
    if (phase < step) {
        const float after = 1 - phase / step;
        value += after * after;
    } else if (phase > 1 - step) {
        const float before = 1 - (1 - phase) / step;
        value -= before * before;
    }
    return value;
}

} // namespace

Oscillator::Oscillator(Waveform wave, float width, std::uint32_t seed) : _wave(wave), _width(width), _noise(seed) {}

float Oscillator::Next(float frequency, float push) {
    const float step = std::min(frequency / kSampleRate, 0.5f);
    const auto phase = static_cast<float>(_phase);
    _phase += step;
    _phase -= _phase >= 1 ? 1 : 0;
    switch (_wave) {
    case Waveform::Sine: return std::sin(kTurn * (phase + push));
    case Waveform::Triangle: return 4 * std::abs(Fraction(phase + push + 0.75f) - 0.5f) - 1;
    case Waveform::Saw: return BandLimitedSaw(phase, step);
    case Waveform::Pulse: return BandLimitedSaw(Fraction(phase + _width), step) - BandLimitedSaw(phase, step);
    case Waveform::String: return NextOfString(std::max(1 / step, kShortestPeriod));
    case Waveform::Crackle: return std::abs(_noise.Next()) < step ? _noise.Next() : 0;
    case Waveform::Noise: break;
    }
    return _noise.Next();
}

float Oscillator::NextOfString(float period) {
    const auto played = static_cast<double>(_string.size());
    // The damping delays the wave a little; the trip is shorter by as much, so that the string stays in tune.
    const double place = played - period + kStringDamping;
    if (place < 1) {
        const float pluck = Fraction(static_cast<float>(played) / period) < _width ? 1 - _width : -_width;
        return _string.emplace_back(pluck + kPickNoise * _noise.Next());
    }
    const auto index = static_cast<std::size_t>(place);
    const auto share = static_cast<float>(place - static_cast<double>(index));
    const float now = std::lerp(_string[index], _string[index + 1], share);
    const float before = std::lerp(_string[index - 1], _string[index], share);
    return _string.emplace_back(std::lerp(now, before, kStringDamping));
}

} // namespace SoundTool
