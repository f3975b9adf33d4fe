#pragma once

#include "engine/core/color.hpp"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Engine {

struct MeshVertex {
    Vec3 Position;
    Vec3 Normal = kUp;
    Engine::Color Color;   ///< A triangle with any alpha below 1 is blended over the solid things.
    float Glow = 0.0f;     ///< At 1 neither light nor tint changes the colour.
    float Additive = 0.0f; ///< At 1 it brightens what is behind it.

    bool IsBlended() const { return Color.A < 1.0f || Additive > 0.0f; }
};

/// Coloured triangles. The front of a triangle is the side from which its corners run clockwise.
class Mesh {
public:
    std::string Name;

    const std::vector<MeshVertex>& Vertices() const { return _vertices; }

    /// Three indices into the vertices for each triangle.
    const std::vector<int>& Triangles() const { return _triangles; }
    const Engine::Bounds& Bounds() const { return _bounds; }

    void Clear();

    /// White vertices that face up. Drops the triangles.
    void SetVertices(std::span<const Vec3> positions);

    /// Throws for an index without a vertex, or a triangle that is not whole.
    void SetTriangles(std::vector<int> indices);

    /// Each vertex faces as the triangles around it do on average.
    void RecalculateNormals();

    /// Adds a flat convex polygon, whose corners run clockwise seen from its front. It works out their normals, and
    /// leaves out a polygon without area.
    void AddFace(std::span<const MeshVertex> corners);
    void AddFace(std::initializer_list<Vec3> corners, const Color& color);

    /// Merges a copy of another mesh in. The placement may mirror it; the tint spares what glows.
    void Append(const Mesh& other, const Mat4& placement, const Color& tint = {});

    /// The same shape in white, with the vertices of one place joined, so that it can be inflated without cracks.
    Mesh Hull() const;

    /// Two meshes with the same revision have the same contents.
    uint64_t Revision() const;

private:
    void AddVertex(const MeshVertex& vertex);

    std::vector<MeshVertex> _vertices;
    std::vector<int> _triangles;
    Engine::Bounds _bounds;
    mutable uint64_t _revision = 0; ///< 0 from a change until it is next asked for.
};

/// Whether a placement turns things inside out.
inline bool IsMirroring(const Mat4& placement) {
    return glm::determinant(glm::mat3{placement}) < 0.0f;
}

} // namespace Engine
