#pragma once

#include "engine/render/gl.hpp"
#include "engine/render/view.hpp"

#include <string>

namespace Engine {

/// The live light and atmosphere, combined for the shaders.
struct Lighting {
    /// Plain daylight stands in for a light or an atmosphere that is missing.
    static Lighting Current();

    /// Gives a fragment shader `vec3 SkyHere()`: the backdrop behind its pixel. Fog fades to that very colour, so far
    /// things melt into the sky at any height.
    static std::string WithSky(std::string_view fragmentSource);
    void SetSky(const Gl::Program& program, const View& view) const;

    /// Turns a depth into the share of fog, as `depth * x + y`.
    Vec2 FogRamp() const;

    Vec3 ToSun;
    Vec3 Sunlight;
    Vec3 Shade;
    Vec3 Moonlight; ///< Added by brightness alone. Merely multiplied by a blue night, sand would turn to mud.
    Vec3 Fog;
    Vec3 Sky;
    float FogStart;
    float FogEnd;
};

/// Where the horizon crosses the picture: -1 is its bottom edge and 1 its top.
float HorizonOf(const View& view);

} // namespace Engine
