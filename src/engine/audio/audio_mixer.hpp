#pragma once

#include "engine/core/asset.hpp"
#include "engine/core/fields.hpp"

#include <string_view>

namespace Engine {

/// A group of sources that is turned down or muffled as one.
class AudioMixer {
public:
    static constexpr float kSilentVolume = -80.0f;
    static constexpr float kOpenCutoff = 22000.0f;

    /// The names are "AudioVolume", in decibels, and "LowpassCutoff", in hertz. Any other throws.
    void SetFloat(std::string_view name, float value) { this->*Parameter(name) = value; }
    float GetFloat(std::string_view name) const { return this->*Parameter(name); }

    /// What this mixer and those it feeds do together: a factor on the samples, and the lowest of their cut-offs.
    float TotalGain() const;
    float TotalCutoff() const;

private:
    static float AudioMixer::*Parameter(std::string_view name);

    Asset<AudioMixer> _parent; ///< The mixer that this one feeds, if any.
    float _audioVolume = 0.0f;
    float _lowpassCutoff = kOpenCutoff;

    FIELDS(_parent, _audioVolume, _lowpassCutoff)
};

} // namespace Engine
