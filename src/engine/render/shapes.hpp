#pragma once

#include "engine/render/model.hpp"

#include <cstdint>
#include <vector>

namespace Engine {

struct ShapeCorner {
    Vec3 Position;
    float Fade = 0.0f; ///< 0 has the part's `Color`, 1 its `Fade`.
};

/// Convex, and clockwise seen from outside.
using ShapeFace = std::vector<ShapeCorner>;

/// The faces of a part's primitive, sized, tapered and roughened, but not yet placed.
std::vector<ShapeFace> BuildShape(const ModelPart& part, uint64_t seed);

} // namespace Engine
