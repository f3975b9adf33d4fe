/*
 * Gathers a frame's meshes and flecks; meshes outside the view are dropped on entry, flecks are
 * not.
 */
#include "engine/render/draw_list.hpp"

#include "engine/render/model.hpp"

namespace Engine {

DrawList::DrawList(const Engine::View& view) : _view(view) {
    Model disc;
    // Made once at full alpha; how dark each shadow is comes with its tint.
    disc.Parts.push_back({.Shape = PartShape::Shadow, .Sides = 10, .Color = Paint{{}, kShadowColor.WithAlpha(1.0f)}});
    _blobShadow = disc.GetMesh();
}

void DrawList::Restart(const Engine::View& view) {
    _view = view;
    _meshes.clear();
    _flecks.clear();
}

void DrawList::Add(const Mesh& mesh, const Mat4& placement, const Material* material, const Color& tint) {
    AddIfSeen({.Mesh = &mesh, .Material = material, .Placement = placement, .Tint = tint});
}

void DrawList::AddOutline(const Mesh& mesh, const Mat4& placement, const Color& color, float width) {
    AddIfSeen({.Mesh = &mesh, .OutlineWidth = width, .Placement = placement, .Tint = color});
}

void DrawList::AddBlobShadow(const Mat4& placement, float opacity) {
    // The entry points to the list's own disc, which `Restart` therefore leaves alone.
    Add(_blobShadow, placement, nullptr, Color{}.WithAlpha(opacity));
}

void DrawList::AddIfSeen(MeshDraw draw) {
    // Tests the box after placement, so scale and rotation count. Mirroring and top are filled in
    // only for meshes that stay.
    const Bounds box = Placed(draw.Mesh->Bounds(), draw.Placement);
    if (!draw.Mesh->Triangles().empty() && _view.Sees(box)) {
        draw.IsMirrored = IsMirroring(draw.Placement);
        draw.Top = box.Max.y;
        _meshes.push_back(draw);
    }
}

} // namespace Engine
