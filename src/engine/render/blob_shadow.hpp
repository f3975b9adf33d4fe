#pragma once

#include "engine/core/math.hpp"
#include "engine/render/drawable.hpp"

namespace Engine {

/// A soft dark patch on the ground below its object. It turns with the object's heading and fades as the object rises.
class BlobShadow final : public Drawable {
public:
    Vec2 Size{1.2f}; ///< Across and along, before the object's scale.
    float Opacity = 0.4f;
    float Height = 0.06f; ///< In the world: just above the ground and its markings.

    void Submit(DrawList& list) override;

    FIELDS(Size, Opacity, Height)
};

} // namespace Engine
