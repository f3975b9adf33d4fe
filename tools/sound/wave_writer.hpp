#pragma once

#include "sound/signal.hpp"

#include <string>

namespace SoundTool {

/// Writes a 16-bit WAV file.
void WriteWave(const std::string& file, const Channels& channels);

} // namespace SoundTool
