/*
 * Filters a signal sample by sample. `Tune` turns cut-off and resonance into coefficients and
 * leaves the two states alone, so it can be called between calls of `Next` to sweep the filter
 * without a restart.
 */
#pragma once

#include "sound/signal.hpp"

#include <algorithm>
#include <cmath>

namespace SoundTool {

enum class FilterType { Low, Band, High };

/// A two-pole state-variable filter, which stays stable while its cut-off is swept.
class Filter {
public:
    explicit Filter(FilterType type, float cutoff = 1000) : _type(type) { Tune(cutoff, 0.7f); }

    void Tune(float cutoff, float resonance) {
        // The tangent grows without limit towards half the sample rate, so the cut-off stops short
        // of it.
        _warp = std::tan(0.5f * kTurn * std::min(cutoff / kSampleRate, 0.47f));
        _damping = 1 / resonance;
        _scale = 1 / (1 + _warp * (_warp + _damping));
    }

    float Next(float input) {
        // The high output depends on the band and low outputs of the same sample; `_scale` is the
        // solution of that loop.
        const float high = (input + kBias - (_warp + _damping) * _bandState - _lowState) * _scale;
        const float band = _warp * high + _bandState;
        const float low = _warp * band + _lowState;
        _bandState = _warp * high + band;
        _lowState = _warp * band + low;
        switch (_type) {
        case FilterType::Low: return low;
        // Without the factor, the peak would grow with the resonance.
        case FilterType::Band: return band * _damping;
        case FilterType::High: break;
        }
        return high;
    }

private:
    /// Keeps a ringing state from decaying into denormal numbers, which are very slow.
    static constexpr float kBias = 1e-15f;

    FilterType _type;
    float _warp = 0;
    float _damping = 0;
    float _scale = 0;
    float _bandState = 0;
    float _lowState = 0;
};

// Works in place and starts from silence, with no state carried over from another signal.
inline void ApplyFilter(Signal& signal, FilterType type, float cutoff) {
    Filter filter{type, cutoff};
    for (float& sample : signal) {
        sample = filter.Next(sample);
    }
}

} // namespace SoundTool
