#pragma once

#include "sound/layer.hpp"
#include "sound/signal.hpp"

#include <span>

namespace SoundTool {

/// The frequency of drums and effects, whose layers give their pitch in hertz.
constexpr float kUnpitched = 1;

/// Sounds a stack of layers once: held for `seconds`, then released.
Signal RenderVoice(std::span<const Layer> layers, float frequency, float seconds);

} // namespace SoundTool
