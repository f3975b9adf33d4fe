/*
 * Blends the newest light and atmosphere into the values that the shaders take. Sky and fog are
 * then handed over as straight ramps, a factor and an offset, which cost a shader one
 * multiplication and one addition.
 */
#include "engine/render/lighting.hpp"

#include "engine/core/screen.hpp"
#include "engine/render/light.hpp"
#include "engine/scene/scene_object.hpp"

#include <algorithm>

namespace Engine {

Lighting Lighting::Current() {
    constexpr Vec3 kPlainSunAngles{50.0f, 35.0f, 0.0f};
    constexpr Vec3 kFullMoonlight{0.04f, 0.3f, 0.8f};
    constexpr float kHourOnSurfaces = 0.25f; // As an exponent.
    const Atmosphere plain;
    const Atmosphere* live = Live<Atmosphere>::Newest();
    const Atmosphere& air = live ? *live : plain;
    const Light* light = Live<Light>::Newest();

    const auto rgb = [](const Color& color) { return Vec3{color.ToVec4()}; };
    // Negative channels are cut off, since the power below is undefined for them.
    const Vec3 hour = light ? glm::max(rgb(light->Color), 0.0f) : Vec3{1.0f};
    const Vec3 onSurfaces = glm::pow(hour, Vec3{kHourOnSurfaces});
    // Needs an hour that is more blue than red: blue 0.6 and red 0.35 give half the moonlight, a
    // lead of 0.5 all of it.
    const Vec3 moonlight = kFullMoonlight * Clamp01((hour.b - hour.r) * 2.0f);
    return {.ToSun = -(light ? light->Owner().Forward() : FromEuler(kPlainSunAngles) * kForward),
            .Sunlight = rgb(air.Sunlight) * onSurfaces,
            .Shade = rgb(air.Shade) * onSurfaces,
            .Moonlight = moonlight,
            .Fog = (rgb(air.Fog) * hour + moonlight * air.Fog.G * 0.35f) * onSurfaces * onSurfaces,
            .Sky = rgb(air.Sky) * hour * hour,
            .FogStart = air.FogStart,
            .FogEnd = air.FogEnd};
}

std::string Lighting::WithSky(std::string_view fragmentSource) {
    return std::string{R"(
        uniform vec3 uFog;
        uniform vec3 uSky;
        uniform vec2 uSkyRamp;
        vec3 SkyHere() { return mix(uFog, uSky, clamp(gl_FragCoord.y * uSkyRamp.x + uSkyRamp.y, 0.0, 1.0)); }
    )"}
        .append(fragmentSource);
}

void Lighting::SetSky(const Gl::Program& program, const View& view) const {
    constexpr float kRiseOfFullSky = 0.45f; // Per unit of distance.
    const float halfHeight = static_cast<float>(Screen::Size().y) * 0.5f;
    const float perPixel = view.HalfExtent.y / (kRiseOfFullSky * halfHeight);
    program.Set("uFog", Fog);
    program.Set("uSky", Sky);
    // Zero at the horizon's row. With a half extent of 0.45, 720 rows and a level view, the ramp
    // is 1/360 and -1: 0 at row 360 and 1 at the top.
    program.Set("uSkyRamp", Vec2{perPixel, -(HorizonOf(view) + 1.0f) * halfHeight * perPixel});
}

Vec2 Lighting::FogRamp() const {
    // Fog from 45 to 110 gives 1/65 and about -0.69, so 0 at 45 and 1 at 110. The floor guards
    // against an empty range.
    const float perUnit = 1.0f / std::max(FogEnd - FogStart, 0.01f);
    return {perUnit, 1.0f - FogEnd * perUnit};
}

float HorizonOf(const View& view) {
    // Looking down raises the horizon above the middle. The floor keeps a view straight down from
    // dividing by zero.
    const Vec3 forward = view.Rotation * kForward;
    return -forward.y / std::max(glm::length(WithHeight(forward, 0.0f)), 0.01f) / view.HalfExtent.y;
}

} // namespace Engine
