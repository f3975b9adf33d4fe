#pragma once

#include "engine/render/draw_counts.hpp"
#include "engine/render/gl.hpp"
#include "engine/render/lighting.hpp"

namespace Engine {

/// Paints the sky above the horizon, wherever nothing solid has been drawn. Below it the cleared picture shows.
class SkyPass {
public:
    explicit SkyPass(DrawCounts& counts);

    void Draw(const View& view, const Lighting& lighting);

private:
    DrawCounts& _counts;
    Gl::Program _program;
    Gl::VertexArray _layout;
};

} // namespace Engine
