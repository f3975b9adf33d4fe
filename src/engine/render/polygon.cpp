#include "engine/render/polygon.hpp"

#include <algorithm>
#include <numeric>

namespace Engine {
namespace {

/// Positive when the way from `a` over `b` to `c` bends to the right.
float Bend(const Vec2& a, const Vec2& b, const Vec2& c) {
    return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y);
}

Vec2 InwardNormal(const Vec2& from, const Vec2& to) {
    return Normalized({to.y - from.y, from.x - to.x, 0.0f});
}

} // namespace

Polygon Clockwise(Polygon polygon) {
    float area = 0.0f;
    for (size_t corner = 2; corner < polygon.size(); ++corner) {
        area += Bend(polygon[0], polygon[corner - 1], polygon[corner]);
    }
    if (area < 0.0f) {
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
        if (isConvex || ear == rest.size()) {
            break;
        }
        pieces.push_back(around(ear));
        std::erase(rest, pieces.back()[1]);
    }
    pieces.push_back(rest);
    return pieces;
}

} // namespace Engine
