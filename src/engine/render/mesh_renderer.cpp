/*
 * Adds an object's run-time mesh, or else its model's, to the draw list unless its culling sphere
 * is out of view.
 */
#include "engine/render/mesh_renderer.hpp"

#include "engine/render/draw_list.hpp"
#include "engine/scene/scene_object.hpp"

namespace Engine {

const Mesh* MeshRenderer::ShownMesh() const {
    return Mesh || !Model ? Mesh.Get() : &Model->GetMesh();
}

void MeshRenderer::OnEnable() {
    Drawable::OnEnable();
    // Found only here, so a sphere added later counts from the next enabling.
    _cullingSphere = Owner().FindInParents<CullingSphere>();
}

void MeshRenderer::Submit(DrawList& list) {
    const CullingSphere* sphere = _cullingSphere.Get();
    if (sphere && !list.View().Sees(sphere->Owner().Position(), sphere->Radius)) {
        return;
    }
    if (const Engine::Mesh* mesh = ShownMesh()) {
        list.Add(*mesh, Owner().WorldMatrix(), Material.Get(), Tint);
    }
}

} // namespace Engine
