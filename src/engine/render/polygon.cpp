/*
 * Cuts, insets, splits and wraps flat polygons by the sign of Bend: with corners clockwise and y
 * up, the inside lies to the right of each side. Inset, ConvexPieces and Subtract rely on that
 * order, which Clockwise arranges, and Subtract needs both polygons convex as well. ConvexHull
 * takes points in any order.
 */
#include "engine/render/polygon.hpp"

#include <algorithm>
#include <numeric>

namespace Engine {
namespace {

/// Positive when the way from `a` over `b` to `c` bends to the right.
float Bend(const Vec2& a, const Vec2& b, const Vec2& c) {
    // Twice the signed area of the triangle: (0,0), (0,1), (1,1) gives 1.
    return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y);
}

Vec2 InwardNormal(const Vec2& from, const Vec2& to) {
    return Normalized({to.y - from.y, from.x - to.x, 0.0f});
}

/// The part of a convex polygon that lies to the right of the line through two points.
Polygon PartRightOf(const Polygon& polygon, const Vec2& from, const Vec2& to) {
    Polygon part;
    part.reserve(polygon.size() + 1);
    for (size_t corner = 0; corner < polygon.size(); ++corner) {
        const Vec2& here = polygon[corner];
        const Vec2& next = polygon[(corner + 1) % polygon.size()];
        const float sideHere = Bend(from, to, here);
        const float sideNext = Bend(from, to, next);
        if (sideHere >= 0.0f) {
            part.push_back(here);
        }
        // A corner on the line was kept above and, as its product is 0, is not added again as a
        // crossing. Values of 3 and -1 cross at 0.75 of the way.
        if (sideHere * sideNext < 0.0f) {
            part.push_back(glm::mix(here, next, sideHere / (sideHere - sideNext)));
        }
    }
    return part;
}

/// A quick proof that two convex clockwise polygons lie apart. It misses some that do.
bool IsBeyondASideOf(const Polygon& polygon, const Polygon& other) {
    // Only the sides of one polygon are tried, though the separating line may run along the
    // other's. Touching counts as apart.
    for (size_t side = 0; side < other.size(); ++side) {
        const Vec2& from = other[side];
        const Vec2& to = other[(side + 1) % other.size()];
        if (std::ranges::all_of(polygon, [&](const Vec2& corner) { return Bend(from, to, corner) <= 0.0f; })) {
            return true;
        }
    }
    return false;
}

} // namespace

float Area(const Polygon& polygon) {
    float twice = 0.0f;
    for (size_t corner = 2; corner < polygon.size(); ++corner) {
        // A fan from the first corner; triangles outside a hollow outline count negative and
        // cancel. Fewer than three corners give 0.
        twice += Bend(polygon[0], polygon[corner - 1], polygon[corner]);
    }
    return twice * 0.5f;
}

Polygon Clockwise(Polygon polygon) {
    if (Area(polygon) < 0.0f) {
        std::ranges::reverse(polygon);
    }
    return polygon;
}

Polygon Inset(const Polygon& polygon, float distance) {
    constexpr float kSharpestMitre = 0.3f;
    Polygon inset;
    const size_t count = polygon.size();
    for (size_t corner = 0; corner < count; ++corner) {
        const Vec2 before = InwardNormal(polygon[(corner + count - 1) % count], polygon[corner]);
        const Vec2 after = InwardNormal(polygon[corner], polygon[(corner + 1) % count]);
        // Moves both adjoining sides by the distance: at a square corner the dot is 0 and the
        // mitre is the sum of the normals. The floor limits a sharp corner's move to about 2.6
        // times the distance.
        const Vec2 mitre = (before + after) / std::max(1.0f + glm::dot(before, after), kSharpestMitre);
        inset.push_back(polygon[corner] + mitre * distance);
    }
    return inset;
}

std::vector<std::vector<size_t>> ConvexPieces(const Polygon& polygon) {
    std::vector<size_t> rest(polygon.size());
    std::iota(rest.begin(), rest.end(), 0);
    const auto around = [&rest](size_t place) {
        return std::vector{rest[place], rest[(place + 1) % rest.size()], rest[(place + 2) % rest.size()]};
    };
    const auto bendOf = [&](const std::vector<size_t>& three) {
        return Bend(polygon[three[0]], polygon[three[1]], polygon[three[2]]);
    };
    const auto isEar = [&](const std::vector<size_t>& three) {
        return bendOf(three) > 0.0f && std::ranges::none_of(rest, [&](size_t other) {
                   return std::ranges::count(three, other) == 0 && bendOf({three[0], three[1], other}) >= 0.0f &&
                          bendOf({three[1], three[2], other}) >= 0.0f && bendOf({three[2], three[0], other}) >= 0.0f;
               });
    };

    std::vector<std::vector<size_t>> pieces;
    while (rest.size() > 3) {
        bool isConvex = true;
        size_t ear = rest.size();
        for (size_t place = 0; place < rest.size(); ++place) {
            isConvex = isConvex && bendOf(around(place)) >= 0.0f;
            ear = isEar(around(place)) ? place : ear;
        }
        // A convex polygon comes back whole. Without an ear, as can happen when the outline
        // crosses itself, the rest is given out as it stands.
        if (isConvex || ear == rest.size()) {
            break;
        }
        pieces.push_back(around(ear));
        std::erase(rest, pieces.back()[1]);
    }
    pieces.push_back(rest);
    return pieces;
}

Polygon ConvexHull(std::vector<Vec2> points) {
    constexpr float kSlightestBend = 1e-4f;
    if (points.empty()) {
        return {};
    }
    std::ranges::sort(points, {}, [](const Vec2& point) { return std::pair{point.x, point.y}; });
    Polygon hull;
    for (int half = 0; half < 2; ++half) { // Along the top, and back along the bottom.
        const size_t first = hull.size();
        for (const Vec2& point : points) {
            // Drops the last point when the way over it bends left or hardly at all, so points in
            // line do not become corners. The bound keeps the second half from eating into the
            // first.
            while (hull.size() >= first + 2 && Bend(hull[hull.size() - 2], hull.back(), point) < kSlightestBend) {
                hull.pop_back();
            }
            hull.push_back(point);
        }
        // The other half begins with this point.
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

std::vector<Polygon> Subtract(const Polygon& polygon, const Polygon& hole) {
    constexpr float kSliver = 1e-4f;
    if (IsBeyondASideOf(polygon, hole)) {
        return {polygon};
    }
    std::vector<Polygon> outside;
    Polygon inside = polygon;
    for (size_t corner = 0; corner < hole.size(); ++corner) {
        const Vec2& from = hole[corner];
        const Vec2& to = hole[(corner + 1) % hole.size()];
        // Swapping the ends gives the part outside this side of the hole. Only the remainder is
        // cut further, so pieces do not overlap: a 3 by 3 square round a central 1 by 1 hole gives
        // areas 3, 2, 2 and 1.
        if (Polygon piece = PartRightOf(inside, to, from); Area(piece) > kSliver) {
            outside.push_back(std::move(piece));
        }
        inside = PartRightOf(inside, from, to);
    }
    // With next to nothing left inside, the two did not overlap after all, and the polygon comes
    // back uncut. A hole that covers it all gives an empty list.
    return Area(inside) > kSliver ? outside : std::vector<Polygon>{polygon};
}

} // namespace Engine
