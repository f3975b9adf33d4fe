/*
 * Gathers convex shapes as triangles in one vertex list, beside a list of runs that each pair a
 * style with a range of those vertices. A flush uploads the vertices once and makes one draw call
 * for each run, so shapes are painted in the order they were added. Both lists are then emptied
 * for the next round.
 */
#include "engine/render/quad_batch.hpp"

#include <cstddef>

namespace Engine {
namespace {

// A flat output takes its value from the last corner of a triangle by OpenGL's default, so the
// corners of one shape should agree on tint and greyness.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec3 sampling;
layout(location = 2) in vec4 vertexTint;
out vec2 coordinates;
flat out float greyness;
flat out vec4 tint;

void main() {
    gl_Position = position;
    coordinates = sampling.xy;
    greyness = sampling.z;
    tint = vertexTint;
})";

constexpr std::string_view kTexturedShader = R"(
uniform sampler2D page;
in vec2 coordinates;
flat in float greyness;
flat in vec4 tint;
out vec4 color;

void main() {
    vec4 full = texture(page, coordinates) * tint;
    color = vec4(mix(full.rgb, vec3(dot(full.rgb, vec3(0.3, 0.59, 0.11))), greyness), full.a);
})";

constexpr std::string_view kPlainShader = R"(
flat in vec4 tint;
out vec4 color;

void main() {
    color = tint;
})";

void ClipTo(const std::optional<Rect>& clip) {
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // Both edges are rounded before the subtraction, so clips that share an edge leave no gap:
    // 10.4 to 20.6 becomes corner 10 and size 11. An inverted clip gets size 0, as glScissor
    // refuses negative sizes.
    const glm::ivec2 corner = glm::round(clip->Min);
    const glm::ivec2 size = glm::max(glm::ivec2{glm::round(clip->Max)} - corner, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
}

} // namespace

QuadBatch::QuadBatch() : _textured(kVertexShader, kTexturedShader), _plain(kVertexShader, kPlainShader) {
    glBindVertexArray(_layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, _buffer.Id());
    Gl::FloatAttribute(0, 4, sizeof(Vertex), offsetof(Vertex, Position));
    Gl::FloatAttribute(1, 3, sizeof(Vertex), offsetof(Vertex, Sample));
    Gl::FloatAttribute(2, 4, sizeof(Vertex), offsetof(Vertex, Tint));
    glBindVertexArray(0);
}

void QuadBatch::Add(const Style& style, std::span<const Vertex> corners) {
    // Corners 0 to 3 fan out into the triangles 0, 1, 2 and 0, 2, 3. Fewer than three corners add
    // nothing.
    for (size_t last = 2; last < corners.size(); ++last) {
        // Only the latest run may grow. Going back to an older one of the same style would change
        // what covers what.
        if (_runs.empty() || _runs.back().Look != style) {
            _runs.push_back({style, static_cast<GLint>(_vertices.size()), 0});
        }
        _vertices.insert(_vertices.end(), {corners[0], corners[last - 1], corners[last]});
        _runs.back().Count += 3;
    }
}

DrawCounts QuadBatch::Flush() {
    DrawCounts counts;
    glBindVertexArray(_layout.Id());
    Gl::Upload<Vertex>(GL_ARRAY_BUFFER, _buffer, _vertices, GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Run& run : _runs) {
        (run.Look.Texture ? _textured : _plain).Use();
        glBindTexture(GL_TEXTURE_2D, run.Look.Texture);
        ClipTo(run.Look.Clip);
        glDrawArrays(GL_TRIANGLES, run.First, run.Count);
        counts.AddCall(run.Count / 3);
    }
    // A scissor left on would also cut later clears and blits.
    ClipTo(std::nullopt);
    glDisable(GL_BLEND);
    glBindVertexArray(0);

    _vertices.clear();
    _runs.clear();
    return counts;
}

} // namespace Engine
