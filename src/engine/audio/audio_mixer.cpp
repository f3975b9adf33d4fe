/*
 * Works out what a mixer does to sound by walking up its chain of parents, and maps parameter
 * names to fields.
 */
#include "engine/audio/audio_mixer.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {

float AudioMixer::TotalGain() const {
    // At -20 decibels this gives 0.1, and under a parent also at -20 the total is 0.01. From -80
    // down it is exactly zero.
    const float gain = _audioVolume > kSilentVolume ? std::pow(10.0f, _audioVolume / 20.0f) : 0.0f;
    return _parent ? gain * _parent->TotalGain() : gain;
}

float AudioMixer::TotalCutoff() const {
    return std::min(_lowpassCutoff, _parent ? _parent->TotalCutoff() : kOpenCutoff);
}

float AudioMixer::*AudioMixer::Parameter(std::string_view name) {
    if (name == "AudioVolume") {
        return &AudioMixer::_audioVolume;
    }
    if (name == "LowpassCutoff") {
        return &AudioMixer::_lowpassCutoff;
    }
    throw std::invalid_argument(fmt::format("A mixer has no parameter '{}'.", name));
}

} // namespace Engine
