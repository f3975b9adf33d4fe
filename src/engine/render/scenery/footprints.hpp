#pragma once

#include "engine/core/math.hpp"

#include <map>
#include <vector>

namespace Engine {

/// A turned rectangle on the ground, in X and Z.
struct Footprint {
    Vec2 Center;
    Vec2 Across; ///< From the centre to the middle of one side.
    Vec2 Along;  ///< From the centre to the middle of the next.

    /// The ground below a placed box.
    static Footprint Below(const Bounds& box, const Mat4& placement);

    Footprint Scaled(float factor) const { return {Center, Across * factor, Along * factor}; }
    bool Overlaps(const Footprint& other) const;
};

/// Ground that is taken.
class Footprints {
public:
    void Add(const Footprint& footprint);
    bool Overlap(const Footprint& footprint) const;

private:
    using Cell = std::pair<int, int>;

    static std::vector<Cell> CellsOf(const Footprint& footprint);

    std::map<Cell, std::vector<Footprint>> _cells;
};

} // namespace Engine
