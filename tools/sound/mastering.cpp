/*
 * Gives rendered sound its final length and level. Each channel is first cut with `CutToLength`,
 * whose filter and fade change the level, and only then are the channels scaled together, by peak
 * for effects or by loudness for music. `Loudness` also serves to balance single tracks before
 * they are mixed.
 */
#include "sound/mastering.hpp"

#include "sound/filter.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace SoundTool {
namespace {

constexpr float kCeiling = 0.89f;
constexpr float kKnee = 0.6f;
constexpr float kMusicLoudness = 0.17f;
constexpr float kRumbleCutoff = 25;
constexpr float kHearingCutoff = 70;
constexpr std::size_t kLoudnessWindow = kSampleRate / 2;
constexpr std::size_t kLongestFade = kSampleRate / 2;

// The negated comparison also stops a NaN, which `measured <= 1e-6f` would let through.
float GainToReach(float wanted, float measured) {
    if (!(measured > 1e-6f)) {
        throw std::runtime_error("the sound is silent");
    }
    return wanted / measured;
}

float RoundOff(float sample) {
    // Above the knee the excess is squeezed into the room that is left, so the result never passes
    // the ceiling: 0.89 becomes 0.6 + 0.29 * tanh(1), about 0.82. The slope is 1 at the knee, so
    // the curve has no corner there.
    constexpr float kRoom = kCeiling - kKnee;
    const float excess = std::abs(sample) - kKnee;
    return excess > 0 ? std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample) : sample;
}

} // namespace

float Loudness(const Signal& signal) {
    Signal heard = signal;
    ApplyFilter(heard, FilterType::High, kHearingCutoff);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        // A sliding sum: each step adds the newest square and drops the one that leaves the
        // window, so the cost does not grow with the window.
        const double leaving = i >= kLoudnessWindow ? heard[i - kLoudnessWindow] : 0;
        const double entering = heard[i];
        energy += entering * entering - leaving * leaving;
        most = std::max(most, energy);
    }
    // A sound shorter than the window is still divided by all of it: a steady eighth of a second
    // measures half its own level.
    return static_cast<float>(std::sqrt(most / kLoudnessWindow));
}

void CutToLength(Signal& signal, std::size_t length, bool loop) {
    // The filter rings on after the last sample, and a loop needs that too.
    signal.resize(std::max(signal.size(), length) + kLongestFade);
    ApplyFilter(signal, FilterType::High, kRumbleCutoff);
    if (loop) {
        // The modulo lets an overhang longer than the loop go round several times.
        for (std::size_t i = length; i < signal.size(); ++i) {
            signal[i % length] += signal[i];
        }
    } else {
        // At most a fifth of the sound fades, so one second fades over 6400 samples. The last
        // sample becomes exactly 0.
        const std::size_t fade = std::min(length / 5, kLongestFade);
        for (std::size_t i = 0; i < fade; ++i) {
            signal[length - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
        }
    }
    signal.resize(length);
}

void NormalisePeak(Channels& channels) {
    float peak = 0;
    for (const Signal& channel : channels) {
        for (const float sample : channel) {
            peak = std::max(peak, std::abs(sample));
        }
    }
    // One gain for all channels keeps the stereo balance.
    const float gain = GainToReach(kCeiling, peak);
    for (Signal& channel : channels) {
        std::ranges::transform(channel, channel.begin(), [gain](float sample) { return sample * gain; });
    }
}

void NormaliseLoudness(Channels& channels) {
    float loudness = 0;
    for (const Signal& channel : channels) {
        loudness = std::max(loudness, Loudness(channel));
    }
    const float gain = GainToReach(kMusicLoudness, loudness);
    for (Signal& channel : channels) {
        std::ranges::transform(channel, channel.begin(), [gain](float sample) { return RoundOff(sample * gain); });
    }
}

} // namespace SoundTool
