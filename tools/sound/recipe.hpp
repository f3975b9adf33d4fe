#pragma once

#include "sound/field.hpp"
#include "sound/signal.hpp"

namespace SoundTool {

/// Renders a sound effect: one stack of layers, in mono.
Channels RenderRecipe(const Field& recipe);

} // namespace SoundTool
