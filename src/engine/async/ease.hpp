#pragma once

#include "engine/core/named_enum.hpp"

namespace Engine {

NAMED_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, OutQuint, OutBack);

/// Takes 0 to 0 and 1 to 1. `OutBack` overshoots on the way.
float Eased(Ease ease, float share);

} // namespace Engine
