#pragma once

#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/view.hpp"

#include <vector>

namespace Engine {

struct MeshDraw {
    const Engine::Mesh* Mesh;
    const Engine::Material* Material; ///< Null for the plain one.
    float OutlineWidth;               ///< Above 0, the mesh's hull is drawn in its place.
    bool IsMirrored;
    Mat4 Placement;
    Color Tint;
    float Top; ///< The height of its highest point.
};

enum class FleckShape {
    Square,
    Oval,
    Glow, ///< An oval that fades from its middle.
    Lump  ///< A hexagon in two tones, like a ball of few facets.
};

/// A flat patch of one colour that is blended over the meshes: a particle, or a piece of a line.
struct Fleck {
    Vec3 Center;
    Vec3 Across; ///< From the centre to the middle of one side.
    Vec3 Along;  ///< From the centre to the middle of the next.
    Engine::Color Color;
    FleckShape Shape = FleckShape::Square;
    float Additive = 0.0f; ///< 0 covers what is behind it, 1 adds to it.
    bool IsLit = false;    ///< Darkens with the hour.
};

/// All that one frame shows of the world. What it is handed must last until the frame has been drawn.
class DrawList {
public:
    explicit DrawList(const Engine::View& view);

    /// Empties the list, and keeps its memory.
    void Restart(const Engine::View& view);

    /// It ends where the fog is complete.
    const Engine::View& View() const { return _view; }

    /// Drops a mesh that is out of view. Those that share mesh and material are drawn in one call.
    void Add(const Mesh& mesh, const Mat4& placement, const Material* material = nullptr, const Color& tint = {});
    void AddOutline(const Mesh& mesh, const Mat4& placement, const Color& color, float width);

    /// A soft dark disc that is 1 across before it is placed.
    void AddBlobShadow(const Mat4& placement, float opacity);
    void Add(const Fleck& fleck) { _flecks.push_back(fleck); }

    std::vector<MeshDraw>& Meshes() { return _meshes; }
    std::vector<Fleck>& Flecks() { return _flecks; }

private:
    void AddIfSeen(MeshDraw draw);

    Engine::View _view;
    std::vector<MeshDraw> _meshes;
    std::vector<Fleck> _flecks;
    Mesh _blobShadow;
};

} // namespace Engine
