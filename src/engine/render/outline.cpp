/*
 * Adds an outline for each live mesh renderer with a mesh, on its object or below, if Width is
 * above 0.
 */
#include "engine/render/outline.hpp"

#include "engine/render/draw_list.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/scene_object.hpp"

namespace Engine {

void Outline::Submit(DrawList& list) {
    if (Width > 0.0f) {
        SubmitBelow(Owner(), list);
    }
}

void Outline::SubmitBelow(const SceneObject& object, DrawList& list) const {
    const MeshRenderer* renderer = object.FindComponent<MeshRenderer>();
    if (renderer && renderer->IsLive() && renderer->ShownMesh()) {
        list.AddOutline(*renderer->ShownMesh(), object.WorldMatrix(), Color, Width);
    }
    // Children are visited even when this object has nothing to show.
    for (const auto& child : object.Children()) {
        SubmitBelow(*child, list);
    }
}

} // namespace Engine
