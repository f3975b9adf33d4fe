#pragma once

#include "engine/core/math.hpp"

namespace Engine {

/// The mouse and the first finger are the same pointer.
struct PointerEvent {
    enum class Kind { Press, Move, Release };

    Kind Type;
    Vec2 Position; ///< In pixels from the bottom left.
};

} // namespace Engine
