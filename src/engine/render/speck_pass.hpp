#pragma once

#include "engine/render/draw_counts.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/gl.hpp"
#include "engine/render/lighting.hpp"

#include <vector>

namespace Engine {

/// Draws all particles and lines of a frame in one call, from far to near.
class SpeckPass {
public:
    explicit SpeckPass(DrawCounts& counts);

    /// Reorders the specks.
    void Draw(std::vector<Speck>& specks, const View& view, const Lighting& lighting);

private:
    struct Vertex {
        Vec3 Position;
        Vec4 Color; ///< Premultiplied.
        Vec3 Shape; ///< The place within the unit circle, and how steeply the rim fades.
    };

    DrawCounts& _counts;
    Gl::Program _program;
    Gl::VertexArray _layout;
    Gl::Buffer _buffer;
    std::vector<Vertex> _vertices;
};

} // namespace Engine
