#pragma once

#include "sound/signal.hpp"

#include <cstdint>

namespace SoundTool {

enum class Waveform {
    Sine,
    Triangle,
    Saw,
    Pulse,
    String, ///< Plucked; the width is the place of the pluck, from the bridge.
    Noise,
    Crackle, ///< Random ticks; the frequency is how many come in a second.
};

class Oscillator {
public:
    Oscillator(Waveform wave, float width, std::uint32_t seed);

    /// `push` shifts the phase, in turns; only the sine and the triangle follow it.
    float Next(float frequency, float push);

private:
    float NextOfString(float period);

    Waveform _wave;
    float _width;
    Noise _noise;
    double _phase = 0;
    Signal _string; ///< Everything the string has sounded so far.
};

} // namespace SoundTool
