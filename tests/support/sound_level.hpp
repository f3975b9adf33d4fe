#pragma once

#include "engine/audio/audio_output.hpp"

#include <cmath>
#include <numeric>
#include <vector>

namespace Testing {

/// The root mean square of the next stretch of the loopback mix, once the last change has settled. 1 is full scale.
inline float MixLevel(float seconds = 0.5f) {
    constexpr float kSettlingSeconds = 0.1f;
    Engine::AudioOutput::PullMix(kSettlingSeconds);
    const std::vector<float> mix = Engine::AudioOutput::PullMix(seconds);
    const double energy = std::inner_product(mix.begin(), mix.end(), mix.begin(), 0.0);
    return static_cast<float>(std::sqrt(energy / static_cast<double>(mix.size())));
}

} // namespace Testing
