/*
 * Expands specks into quads on the CPU and draws them with one call. The constructor ties the
 * vertex fields to the shader inputs; Draw sorts, lights and fogs the specks, then rebuilds and
 * uploads the whole vertex list. It sets no blending itself, so that has to be in place before the
 * call.
 */
#include "engine/render/speck_pass.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

namespace Engine {
namespace {

constexpr std::string_view kVertexShader = R"(
    layout(location = 0) in vec3 aPosition;
    layout(location = 1) in vec4 aColor;
    layout(location = 2) in vec3 aShape;
    uniform mat4 uViewProjection;
    flat out vec4 vColor;
    flat out float vSteepness;
    out vec2 vPlace;

    void main() {
        gl_Position = uViewProjection * vec4(aPosition, 1.0);
        vColor = aColor;
        vPlace = aShape.xy;
        vSteepness = aShape.z;
    }
)";

// All four channels fade together, as premultiplied colour requires. With a steepness of 1, a
// place at 0.8 of the radius keeps 0.36 squared, about 0.13.
constexpr std::string_view kFragmentShader = R"(
    flat in vec4 vColor;
    flat in float vSteepness;
    in vec2 vPlace;
    out vec4 oColor;

    void main() {
        float inside = clamp((1.0 - dot(vPlace, vPlace)) * vSteepness, 0.0, 1.0);
        oColor = vColor * (inside * inside);
    }
)";

constexpr std::array<Vec2, 6> kCorners{{{-1, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, 1}, {1, -1}}};
constexpr float kLeastSoftness = 0.1f; // Keeps a hard rim from being jagged.

} // namespace

SpeckPass::SpeckPass(DrawCounts& counts) : _counts(counts), _program(kVertexShader, kFragmentShader) {
    glBindVertexArray(_layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, _buffer.Id());
    Gl::FloatAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, Position));
    Gl::FloatAttribute(1, 4, sizeof(Vertex), offsetof(Vertex, Color));
    Gl::FloatAttribute(2, 3, sizeof(Vertex), offsetof(Vertex, Shape));
}

void SpeckPass::Draw(std::vector<Speck>& specks, const View& view, const Lighting& lighting) {
    if (specks.empty()) {
        return;
    }
    // A speck blends over what is already drawn, so the farthest has to come first.
    std::ranges::sort(specks, std::greater{}, [&view](const Speck& speck) { return view.DepthOf(speck.Center); });

    const Vec2 fogRamp = lighting.FogRamp();
    _vertices.clear();
    for (const Speck& speck : specks) {
        // Fog thins a speck out instead of tinting it.
        const float clearness = 1.0f - Clamp01(view.DepthOf(speck.Center) * fogRamp.x + fogRamp.y);
        const Vec3 rgb = Vec3{speck.Color.ToVec4()} * (speck.IsLit ? lighting.Sunlight : Vec3{1.0f});
        // An Additive of 1 leaves an alpha of 0: with premultiplied blending, such a speck adds
        // light and hides nothing.
        const Vec4 color = Vec4{rgb, 1.0f - speck.Additive} * (speck.Color.A * clearness);
        const float steepness = 1.0f / std::max(speck.Softness, kLeastSoftness);
        for (const Vec2& corner : kCorners) {
            // A Roundness of 0 puts all corners at the circle's centre, so the quad has no rim; 1
            // trims it to an ellipse.
            _vertices.push_back({speck.Center + speck.Across * corner.x + speck.Along * corner.y, color,
                                 Vec3{corner * speck.Roundness, steepness}});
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
