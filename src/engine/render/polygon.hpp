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

/// Of a clockwise polygon.
float Area(const Polygon& polygon);

/// The smallest convex polygon around the points, clockwise.
Polygon ConvexHull(std::vector<Vec2> points);

/// What is left of one convex clockwise polygon outside another, as convex pieces.
std::vector<Polygon> Subtract(const Polygon& polygon, const Polygon& hole);

} // namespace Engine
