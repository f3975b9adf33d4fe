#pragma once

#include "engine/core/math.hpp"

#include <cstdint>
#include <vector>

namespace Engine {

/// A sprite or a letter turned into pixels.
struct Raster {
    static constexpr int kChannels = 4;

    glm::ivec2 Size;
    glm::ivec2 Bearing;          ///< For a letter, from the pen to its bottom left corner.
    std::vector<uint8_t> Pixels; ///< RGBA with the colour multiplied by the alpha, top row first.
};

} // namespace Engine
