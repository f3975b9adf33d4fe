#include "engine/platform/window_size.hpp"

#include <algorithm>

namespace Engine {
namespace {

constexpr glm::ivec2 kShape{16, 9};

} // namespace

glm::ivec2 FirstWindowSize(const glm::ivec2& usable, const glm::ivec2& decorations) {
    const glm::ivec2 room = glm::max(usable - decorations, 1);
    // In whole steps of the shape, so that the picture has exactly the layout's proportions.
    const int steps = std::min(room.x / kShape.x, room.y / kShape.y);
    return steps > 0 ? kShape * steps : room;
}

} // namespace Engine
