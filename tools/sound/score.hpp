#pragma once

#include "sound/field.hpp"
#include "sound/signal.hpp"

namespace SoundTool {

/// Renders a piece of music, played on the named stacks of layers in `instruments`.
Channels RenderScore(const Field& score, const Field& instruments);

} // namespace SoundTool
