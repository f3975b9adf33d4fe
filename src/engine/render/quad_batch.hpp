#pragma once

#include "engine/core/rect.hpp"
#include "engine/render/draw_counts.hpp"
#include "engine/render/gl.hpp"

#include <optional>
#include <span>
#include <vector>

namespace Engine {

/// Gathers flat shapes and draws them over the picture in the order they came, in as few calls as that allows.
class QuadBatch {
public:
    struct Vertex {
        Vec4 Position; ///< In clip space.
        Vec3 Sample;   ///< The texture coordinates, and how grey the result is.
        Vec4 Tint;     ///< Multiplied by its alpha.
    };

    /// What the shapes of one call have in common.
    struct Style {
        GLuint Texture = 0;       ///< Without one a shape is its tint, which costs far less per pixel.
        std::optional<Rect> Clip; ///< In pixels.
        bool operator==(const Style&) const = default;
    };

    QuadBatch();

    /// A convex shape: a quad, or what a mask has left of one.
    void Add(const Style& style, std::span<const Vertex> corners);

    /// Draws all that was added.
    DrawCounts Flush();

private:
    struct Run {
        Style Look;
        GLint First;
        GLsizei Count;
    };

    Gl::Program _textured;
    Gl::Program _plain;
    Gl::VertexArray _layout;
    Gl::Buffer _buffer;
    std::vector<Vertex> _vertices;
    std::vector<Run> _runs;
};

} // namespace Engine
