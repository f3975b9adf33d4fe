/*
 * Turns each fleck into two triangles on the CPU and draws them all with one call. `Draw` sorts by
 * depth, works fog and light into premultiplied vertex colours, then uploads; the fragment shader
 * cuts out the shape. It sets no blend state itself, so blending for premultiplied colour must
 * already be on.
 */
#include "engine/render/fleck_pass.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace Engine {
namespace {

// Colour and rim are equal at all corners of a fleck and go through flat; only the place is
// interpolated.
constexpr std::string_view kVertexShader = R"(
    layout(location = 0) in vec3 aPosition;
    layout(location = 1) in vec4 aColor;
    layout(location = 2) in vec3 aPlace;
    layout(location = 3) in vec2 aRim;
    uniform mat4 uViewProjection;
    flat out vec4 vColor;
    flat out vec2 vRim;
    out vec3 vPlace;

    void main() {
        gl_Position = uViewProjection * vec4(aPosition, 1.0);
        vColor = aColor;
        vPlace = aPlace;
        vRim = aRim;
    }
)";

// `inside` falls from the middle to 0 at the rim, and the rim's first number sets how late.
// Halfway out, a glow has 0.75, squared 0.56, while an oval has 1.5, clamped to 1. Squares have
// place 0 throughout and stay full.
constexpr std::string_view kFragmentShader = R"(
    flat in vec4 vColor;
    flat in vec2 vRim;
    in vec3 vPlace;
    out vec4 oColor;

    void main() {
        vec2 place = abs(vPlace.xy);
        float hexagon = max(place.x + place.y * 0.577, place.y * 1.155);
        float inside = clamp((1.0 - mix(dot(place, place), hexagon, vRim.y)) * vRim.x, 0.0, 1.0);
        oColor = vColor * (inside * inside) * (1.0 - vec4(0.1, 0.2, 0.16, 0.0) * clamp(vPlace.z, 0.0, 1.0));
    }
)";

constexpr std::array<Vec2, 6> kCorners{{{-1, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, 1}, {1, -1}}};

/// In the order of `FleckShape`.
constexpr std::array<Vec2, 4> kRims{{{1.0f, 0.0f}, {2.0f, 0.0f}, {1.0f, 0.0f}, {16.0f, 1.0f}}};

/// A lump's underside is in shade, from a little below its middle.
float ShadeAt(const Fleck& fleck, const Vec2& corner) {
    // Shade starts 0.2 of the way down and is full at 0.2625. The result is left unclamped, as
    // clamping at the corners would smear this edge across the whole lump; the shader clamps each
    // pixel.
    constexpr float kSharpness = 16.0f;
    constexpr float kStart = 0.2f;
    const float drop = -(fleck.Across.y * corner.x + fleck.Along.y * corner.y);
    const float height = std::hypot(fleck.Across.y, fleck.Along.y);
    return fleck.Shape == FleckShape::Lump && height > 0.0f ? (drop / height - kStart) * kSharpness : 0.0f;
}

} // namespace

// The layout remembers the buffer bound while the attributes are set, so `Draw` binds only the
// layout. The attribute numbers must match the locations in the vertex shader.
FleckPass::FleckPass(DrawCounts& counts) : _counts(counts), _program(kVertexShader, kFragmentShader) {
    glBindVertexArray(_layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, _buffer.Id());
    Gl::FloatAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, Position));
    Gl::FloatAttribute(1, 4, sizeof(Vertex), offsetof(Vertex, Color));
    Gl::FloatAttribute(2, 3, sizeof(Vertex), offsetof(Vertex, Place));
    Gl::FloatAttribute(3, 2, sizeof(Vertex), offsetof(Vertex, Rim));
}

void FleckPass::Draw(std::vector<Fleck>& flecks, const View& view, const Lighting& lighting) {
    if (flecks.empty()) {
        return;
    }
    // Farthest first, as each fleck is blended over those before it.
    std::ranges::sort(flecks, std::greater{}, [&view](const Fleck& fleck) { return view.DepthOf(fleck.Center); });

    const Vec2 fogRamp = lighting.FogRamp();
    _vertices.clear();
    for (const Fleck& fleck : flecks) {
        const float clearness = 1.0f - Clamp01(view.DepthOf(fleck.Center) * fogRamp.x + fogRamp.y);
        const Vec3 rgb = Vec3{fleck.Color.ToVec4()} * (fleck.IsLit ? lighting.Sunlight : Vec3{1.0f});
        // Additive flecks keep their colour but lose alpha: with opacity 0.5, no fog and
        // `Additive` 0.25, colour is halved and alpha is 0.375.
        const Vec4 color = Vec4{rgb, 1.0f - fleck.Additive} * (fleck.Color.A * clearness);
        const float reach = fleck.Shape == FleckShape::Square ? 0.0f : 1.0f; // A square never gets to its rim.
        for (const Vec2& corner : kCorners) {
            _vertices.push_back({fleck.Center + fleck.Across * corner.x + fleck.Along * corner.y, color,
                                 Vec3{corner * reach, ShadeAt(fleck, corner)},
                                 kRims[static_cast<size_t>(fleck.Shape)]});
        }
    }

    _program.Use();
    _program.Set("uViewProjection", view.ViewProjection);
    glBindVertexArray(_layout.Id());
    Gl::Upload<Vertex>(GL_ARRAY_BUFFER, _buffer, _vertices, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
    _counts.AddCall(_vertices.size() / 3);
}

} // namespace Engine
