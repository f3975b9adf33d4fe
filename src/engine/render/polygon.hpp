#pragma once

#include "engine/core/math.hpp"

#include <vector>

namespace Engine {

/// Corners in a plane. It may be concave, but must not cross itself.
using Polygon = std::vector<Vec2>;

/// The same polygon with its corners running clockwise, X being right and Y up.
Polygon Clockwise(Polygon polygon);

/// Moves every side of a clockwise polygon inwards.
Polygon Inset(const Polygon& polygon, float distance);

/// Cuts a clockwise polygon into convex pieces, each given by the indices of its corners.
std::vector<std::vector<size_t>> ConvexPieces(const Polygon& polygon);

} // namespace Engine
