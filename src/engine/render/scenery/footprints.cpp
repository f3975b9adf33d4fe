/*
 * Tells whether a turned rectangle meets one that was stored earlier. Each is listed in all grid
 * cells it may touch, so a query tests only the rectangles listed in its own cells.
 */
#include "engine/render/scenery/footprints.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {

Footprint Footprint::Below(const Bounds& box, const Mat4& placement) {
    const auto onGround = [](const Vec4& vector) { return Vec2{vector.x, vector.z}; };
    const Vec3 half = box.Max - box.Center();
    return {onGround(placement * Vec4{box.Center(), 1.0f}), onGround(placement[0]) * half.x,
            onGround(placement[2]) * half.z};
}

bool Footprint::Overlaps(const Footprint& other) const {
    const std::array axes{Across, Along, other.Across, other.Along};
    // Two rectangles are apart if their centres lie farther apart along some side direction than
    // both reach together. The directions need no unit length, since both sides of the comparison
    // scale alike. Rectangles that just touch count as overlapping.
    return std::ranges::none_of(axes, [&](const Vec2& direction) {
        float reach = 0.0f;
        for (const Vec2& axis : axes) {
            reach += std::abs(glm::dot(axis, direction));
        }
        return std::abs(glm::dot(other.Center - Center, direction)) > reach;
    });
}

std::vector<Footprints::Cell> Footprints::CellsOf(const Footprint& footprint) {
    constexpr float kCellSide = 16.0f;
    // Half the size of the upright box around the turned rectangle. A centre at 15 with a reach of
    // 2 spans 13 to 17, hence cells 0 and 1.
    const Vec2 reach = glm::abs(footprint.Across) + glm::abs(footprint.Along);
    const glm::ivec2 first{glm::floor((footprint.Center - reach) / kCellSide)};
    const glm::ivec2 last{glm::floor((footprint.Center + reach) / kCellSide)};
    std::vector<Cell> cells;
    for (int x = first.x; x <= last.x; ++x) {
        for (int z = first.y; z <= last.y; ++z) {
            cells.emplace_back(x, z);
        }
    }
    return cells;
}

void Footprints::Add(const Footprint& footprint) {
    for (const Cell& cell : CellsOf(footprint)) {
        _cells[cell].push_back(footprint);
    }
}

bool Footprints::Overlap(const Footprint& footprint) const {
    return std::ranges::any_of(CellsOf(footprint), [&](const Cell& cell) {
        const auto found = _cells.find(cell);
        return found != _cells.end() &&
               std::ranges::any_of(found->second, [&](const Footprint& taken) { return taken.Overlaps(footprint); });
    });
}

} // namespace Engine
