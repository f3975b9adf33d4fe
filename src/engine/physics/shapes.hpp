#pragma once

#include "engine/physics/volume.hpp"
#include "engine/scene/layers.hpp"

#include <memory>

class btCollisionShape;

namespace Engine {

/// Centred on the volume's frame.
std::unique_ptr<btCollisionShape> MakeShape(const Volume& volume);

/// Each shape carries its layers, so that the colliders of one body can be on different ones.
struct ShapeLayers {
    LayerMask IsOn;
    LayerMask Meets;

    static ShapeLayers Of(const btCollisionShape& shape);
    void StoreIn(btCollisionShape& shape) const;
};

bool ShapesMeet(const btCollisionShape* one, const btCollisionShape* other);

} // namespace Engine
