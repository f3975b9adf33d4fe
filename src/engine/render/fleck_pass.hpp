#pragma once

#include "engine/render/draw_counts.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/gl.hpp"
#include "engine/render/lighting.hpp"

#include <vector>

namespace Engine {

/// Draws all particles and lines of a frame in one call, from far to near.
class FleckPass {
public:
    explicit FleckPass(DrawCounts& counts);

    /// Reorders the flecks.
    void Draw(std::vector<Fleck>& flecks, const View& view, const Lighting& lighting);

private:
    struct Vertex {
        Vec3 Position;
        Vec4 Color; ///< Premultiplied.
        Vec3 Place; ///< Across and along, from -1 to 1, and how deep in the shade.
        Vec2 Rim;   ///< How steeply it fades, and 1 for a hexagon.
    };

    DrawCounts& _counts;
    Gl::Program _program;
    Gl::VertexArray _layout;
    Gl::Buffer _buffer;
    std::vector<Vertex> _vertices;
};

} // namespace Engine
