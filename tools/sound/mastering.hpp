#pragma once

#include "sound/signal.hpp"

#include <cstddef>

namespace SoundTool {

/// The root mean square of the loudest half second, with deep bass counting less, as it does to the ear.
float Loudness(const Signal& signal);

/// Removes rumble and cuts to `length` samples. A loop's overhang is added to its start, so that it has no seam;
/// anything else fades out.
void CutToLength(Signal& signal, std::size_t length, bool loop);

/// Scales the highest peak to just below full scale.
void NormalisePeak(Channels& channels);

/// Scales to the loudness that all music has, and rounds off the peaks that then stand out.
void NormaliseLoudness(Channels& channels);

} // namespace SoundTool
