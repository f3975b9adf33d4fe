#pragma once

#include "engine/render/drawable.hpp"
#include "engine/render/material.hpp"
#include "engine/render/model.hpp"

namespace Engine {

/// Holds all the meshes below its object. While it is out of view their places are not even worked out, which pays
/// for a thing of many moving parts.
class CullingSphere final : public Component {
public:
    float Radius = 3.0f; ///< In world units, around the object's origin.

    FIELDS(Radius)
};

/// Shows a model, or a mesh that was built at run time, at its object.
class MeshRenderer final : public Drawable {
public:
    Asset<Engine::Model> Model;
    Asset<Engine::Mesh> Mesh;         ///< Shown in place of the model. Not set from content.
    Asset<Engine::Material> Material; ///< Without one the mesh is lit and solid.
    Color Tint;                       ///< For this object alone, on top of the material's colour.

    /// Null when it has neither mesh nor model.
    const Engine::Mesh* ShownMesh() const;

    void OnEnable() override;
    void Submit(DrawList& list) override;

private:
    Ref<CullingSphere> _cullingSphere;

    FIELDS(Model, Material, Tint)
};

} // namespace Engine
