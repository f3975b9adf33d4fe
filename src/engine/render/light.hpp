#pragma once

#include "engine/core/color.hpp"
#include "engine/render/live.hpp"

namespace Engine {

/// The sun. It shines along its object's forward axis. Of several, the one enabled last counts.
class Light final : public Listed<Light> {
public:
    /// White is full day. It colours fog and sky fully but surfaces only a little, since the hour also tints their
    /// materials, and the two together must leave a night readable.
    Engine::Color Color;

    FIELDS(Color)
};

/// The air of a level or a room, as it looks under a white light. Of several, the one enabled last counts.
class Atmosphere final : public Listed<Atmosphere> {
public:
    Color Fog{0.96f, 0.85f, 0.66f}; ///< Also the sky at the horizon, and the backdrop below it.
    Color Sky{0.42f, 0.68f, 0.90f}; ///< Well above the horizon.
    float FogStart = 45.0f;
    float FogEnd = 110.0f; ///< Nothing farther ahead of the camera is drawn.

    Color Sunlight{1.0f, 0.98f, 0.93f}; ///< Multiplies the faces that the light reaches.
    Color Shade{0.62f, 0.63f, 0.78f};   ///< Multiplies the others.

    FIELDS(Fog, Sky, FogStart, FogEnd, Sunlight, Shade)
};

} // namespace Engine
