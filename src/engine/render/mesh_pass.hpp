#pragma once

#include "engine/render/draw_counts.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/gl.hpp"
#include "engine/render/lighting.hpp"

#include <map>
#include <span>
#include <vector>

namespace Engine {

/// Draws the meshes of a frame, with one call for all that share a mesh and a material. A mesh stays on the device
/// for as long as it keeps being drawn.
class MeshPass {
public:
    explicit MeshPass(DrawCounts& counts);

    /// Reorders the draws, which must last until both layers have been drawn.
    void Prepare(std::vector<MeshDraw>& draws);
    void DrawSolid(const View& view, const Lighting& lighting);
    void DrawBlended(const View& view, const Lighting& lighting);

private:
    struct DeviceMesh {
        explicit DeviceMesh(const Mesh& mesh);

        Gl::VertexArray Layout;
        Gl::Buffer Vertices;
        Gl::Buffer Indices; ///< The solid triangles, then the blended ones.
        size_t SolidIndices = 0;
        size_t AllIndices = 0;
        int64_t LastFrame = 0;
    };

    struct Instance {
        glm::mat3x4 Rows;
        Vec4 Tint;
    };

    struct Batch {
        const MeshDraw* First;
        const DeviceMesh* Mesh;
        size_t FirstInstance;
        size_t Instances = 0;
        size_t SolidIndices = 0; ///< None when the material or the tint lets things show through.
        float Top = 0.0f;
    };

    const DeviceMesh& OnDevice(const MeshDraw& draw);
    void Draw(const Gl::Program& program, const Batch& batch, size_t firstIndex, size_t indices);

    DrawCounts& _counts;
    Gl::Program _solid; ///< The cheaper one, for a picture that lies wholly below the horizon.
    Gl::Program _solidAgainstSky;
    Gl::Program _blended;
    Gl::Buffer _instanceBuffer;
    std::vector<Instance> _instances;
    std::vector<Batch> _batches;
    std::map<std::pair<uint64_t, bool>, DeviceMesh> _meshes; ///< By revision, and whether it is the hull.
    int64_t _frame = 0;
    const Material _plain;
};

} // namespace Engine
