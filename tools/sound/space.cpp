#include "sound/space.hpp"

#include "sound/filter.hpp"

#include <array>
#include <cmath>

namespace SoundTool {
namespace {

constexpr float kEchoFeedback = 0.38f;
constexpr float kEchoCutoff = 3200;
constexpr int kAudibleEchoes = 6;

/// In samples; primes, so that the reflections never line up into a tone.
constexpr std::array<std::size_t, 8> kWallDelays{743, 877, 1009, 1153, 1301, 1459, 1613, 1789};
constexpr std::array<std::size_t, 3> kScatterDelays{113, 271, 419};
constexpr std::size_t kChannelSpread = 30;
constexpr float kScatter = 0.6f;
constexpr float kWallBrightness = 0.6f;
constexpr float kRoomLowCut = 220;
/// Makes a room of one second about as loud as the dry sound.
constexpr float kRoomGain = 0.25f;

/// Smears every click over time without colouring the sound.
void Scatter(Signal& signal, std::size_t delay) {
    Signal line(delay);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        float& delayed = line[i % delay];
        const float stored = signal[i] + kScatter * delayed;
        signal[i] = delayed - kScatter * stored;
        delayed = stored;
    }
}

} // namespace

Signal Echoes(const Signal& dry, float seconds) {
    const std::size_t delay = ToSamples(seconds);
    Signal wet(dry.size() + delay * kAudibleEchoes);
    Filter dull{FilterType::Low, kEchoCutoff};
    for (std::size_t i = 0; i + delay < wet.size(); ++i) {
        wet[i + delay] = dull.Next((i < dry.size() ? dry[i] : 0) + wet[i] * kEchoFeedback);
    }
    return wet;
}

Signal Reverberation(const Signal& dry, float seconds, std::size_t channel) {
    Signal signal = dry;
    signal.resize(dry.size() + ToSamples(seconds));
    ApplyFilter(signal, FilterType::High, kRoomLowCut);
    for (const std::size_t delay : kScatterDelays) {
        Scatter(signal, delay + channel * kChannelSpread);
    }

    struct Wall {
        Signal Line;
        float Feedback = 0;
        float Heard = 0;
        std::size_t Place = 0;
    };
    std::vector<Wall> walls;
    for (const std::size_t delay : kWallDelays) {
        walls.push_back({Signal(delay + channel * kChannelSpread),
                         std::pow(0.001f, static_cast<float>(delay) / kSampleRate / seconds)});
    }
    const float gain = kRoomGain / std::sqrt(seconds);
    // Each wall feeds all the others, in a way that neither adds energy nor loses any.
    for (float& sample : signal) {
        float sum = 0;
        for (Wall& wall : walls) {
            wall.Heard += kWallBrightness * (wall.Line[wall.Place] * wall.Feedback - wall.Heard);
            sum += wall.Heard;
        }
        const float reflected = sum * 2 / kWallDelays.size();
        for (Wall& wall : walls) {
            wall.Line[wall.Place] = sample + wall.Heard - reflected + 1e-15f;
            wall.Place = wall.Place + 1 == wall.Line.size() ? 0 : wall.Place + 1;
        }
        sample = sum * gain;
    }
    return signal;
}

} // namespace SoundTool
