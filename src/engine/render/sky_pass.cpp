/*
 * Fills the screen above the horizon with the sky colour that Lighting supplies to the shader.
 */
#include "engine/render/sky_pass.hpp"

#include <algorithm>

namespace Engine {
namespace {

// Needs no vertex buffer: the vertex number's parity picks left or right, and its half picks
// horizon or top. A depth of 1 is the far plane.
constexpr std::string_view kVertexShader = R"(
    uniform float uHorizon;
    void main() { gl_Position = vec4(gl_VertexID % 2 == 0 ? -1.0 : 1.0, gl_VertexID < 2 ? uHorizon : 1.0, 1.0, 1.0); }
)";

constexpr std::string_view kFragmentShader = R"(
    out vec4 oColor;
    void main() { oColor = vec4(SkyHere(), 1.0); }
)";

} // namespace

SkyPass::SkyPass(DrawCounts& counts) : _counts(counts), _program(kVertexShader, Lighting::WithSky(kFragmentShader)) {}

void SkyPass::Draw(const View& view, const Lighting& lighting) {
    const float horizon = HorizonOf(view);
    // The horizon is at or above the top edge, so no sky shows.
    if (horizon >= 1.0f) {
        return;
    }
    _program.Use();
    _program.Set("uHorizon", std::max(horizon, -1.0f));
    lighting.SetSky(_program, view);
    glBindVertexArray(_layout.Id());
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    _counts.AddCall(2);
}

} // namespace Engine
