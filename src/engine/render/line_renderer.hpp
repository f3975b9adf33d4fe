#pragma once

#include "engine/core/color.hpp"
#include "engine/render/drawable.hpp"

#include <vector>

namespace Engine {

/// A line through points in the world that is equally wide on screen all along, right up to the camera's near plane.
class LineRenderer final : public Drawable {
public:
    std::vector<Vec3> Points{Vec3{}, Vec3{}};
    Engine::Color Color;
    float Width = 3.0f;  ///< In pixels of a picture that is 720 high.
    float EndDot = 0.0f; ///< The width of a round dot on the last point, in the same pixels. None at 0.

    void Submit(DrawList& list) override;

    FIELDS(Points, Color, Width, EndDot)
};

} // namespace Engine
