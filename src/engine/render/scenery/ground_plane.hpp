#pragma once

#include "engine/core/asset.hpp"
#include "engine/render/drawable.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"

namespace Engine {

/// Level ground of one colour that has no edge, since it moves with the camera.
class GroundPlane final : public Drawable {
public:
    Engine::Color Color;
    Asset<Engine::Material> Material;
    float Height = -0.08f; ///< In the world. Low enough to leave room for flat layers between it and 0.

    void Submit(DrawList& list) override;

private:
    Mesh _square;

    FIELDS(Color, Material, Height)
};

} // namespace Engine
