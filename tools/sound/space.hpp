#pragma once

#include "sound/signal.hpp"

#include <cstddef>

namespace SoundTool {

/// The repeats alone, `seconds` apart, each quieter and duller than the one before.
Signal Echoes(const Signal& dry, float seconds);

/// The reverberation alone, which dies away in `seconds`. Each channel has a room of slightly different size.
Signal Reverberation(const Signal& dry, float seconds, std::size_t channel);

} // namespace SoundTool
