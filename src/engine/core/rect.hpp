#pragma once

#include "engine/core/math.hpp"

namespace Engine {

/// A rectangle with its sides along the axes, y up.
struct Rect {
    Vec2 Min;
    Vec2 Max;

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }

    /// (0, 0) is the bottom left corner and (1, 1) the top right.
    Vec2 At(const Vec2& share) const { return Min + Size() * share; }

    bool IsEmpty() const { return !(Min.x < Max.x && Min.y < Max.y); }
    bool Contains(const Vec2& point) const {
        return point.x >= Min.x && point.x < Max.x && point.y >= Min.y && point.y < Max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }

    bool operator==(const Rect&) const = default;
};

} // namespace Engine
