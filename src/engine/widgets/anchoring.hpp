#pragma once

#include "engine/core/rect.hpp"
#include "engine/core/words.hpp"

namespace Engine {

/// A point or an area of a rectangle, in shares of its size from the bottom left.
struct Anchoring {
    Vec2 Min{0.5f};
    Vec2 Max{0.5f};

    Vec2 Center() const { return (Min + Max) * 0.5f; }
    bool operator==(const Anchoring&) const = default;
};

/// A name such as `TopLeft`, `Center`, `Stretch` or `StretchTop`; or `[x, y]`; or `[left, bottom, right, top]`.
void Parse(Words words, Anchoring& value);

/// Room kept free along the sides of a rectangle.
struct Margins {
    Vec2 LeftBottom;
    Vec2 RightTop;

    Vec2 Total() const { return LeftBottom + RightTop; }
    Rect Inside(const Rect& rect) const { return {rect.Min + LeftBottom, rect.Max - RightTop}; }
};

/// One number, `[sideways, upright]` or `[left, top, right, bottom]`.
void Parse(Words words, Margins& value);

} // namespace Engine
