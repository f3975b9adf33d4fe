#pragma once

#include "engine/core/color.hpp"
#include "engine/core/fields.hpp"

#include <vector>

namespace Engine {

/// Straight lines through `[time, value]` keys in ascending time, level beyond the ends. Without keys it is 0.
struct Curve {
    std::vector<Vec2> Keys;

    static Curve Linear(const Vec2& from, const Vec2& to) { return {{from, to}}; }
    float Evaluate(float time) const;

    FIELDS(Keys)
};

struct GradientKey {
    float Time = 0.0f;
    Color Value;
};

/// `[time, "#RRGGBB"]`.
void Parse(Words words, GradientKey& value);

/// A curve of colours. Without keys it is white.
struct Gradient {
    std::vector<GradientKey> Keys;

    Color Evaluate(float time) const;

    FIELDS(Keys)
};

} // namespace Engine
