/*
 * Times OpenGL drawing a large scene that never changes, with little of the engine in between.
 * `Field` builds all the geometry once in two plain vectors, and `BareDraw` uploads them and sets
 * the program, matrix and state a single time. The timed loop then only clears, issues one indexed
 * draw call and presents, so each picture costs the same work.
 */
#include "engine/core/screen.hpp"
#include "engine/platform/window.hpp"
#include "engine/render/gl.hpp"
#include "measuring.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include <cstddef>
#include <vector>

namespace Engine {
namespace {

// 3,500 cubes of 12 triangles.
constexpr int kColumns = 70;
constexpr int kRows = 50;

constexpr std::string_view kVertexShader = R"(
    layout(location = 0) in vec3 aPosition;
    layout(location = 1) in vec3 aColor;
    uniform mat4 uViewProjection;
    out vec3 vColor;
    void main() {
        gl_Position = uViewProjection * vec4(aPosition, 1.0);
        vColor = aColor;
    }
)";

constexpr std::string_view kFragmentShader = R"(
    in vec3 vColor;
    out vec4 oColor;
    void main() { oColor = vec4(vColor, 1.0); }
)";

struct Vertex {
    Vec3 Position;
    Vec3 Color;
};

struct Field {
    Field() {
        constexpr float kHalfSide = 0.25f;
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                // Columns run from -35 to 34 and rows from -16 to 33, with more of them beyond the
                // origin, which the camera looks at from negative z. A centre half a side up
                // stands the cube on the ground at y = 0.
                AddCube({column - kColumns / 2, kHalfSide, row - kRows / 3}, kHalfSide);
            }
        }
        AddSquare({}, kUp, 200.0f);
    }

    void AddCube(const Vec3& center, float halfSide) {
        for (const Vec3& normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
            AddSquare(center + normal * halfSide, normal, halfSide);
        }
    }

    /// The normal is along an axis.
    void AddSquare(const Vec3& center, const Vec3& normal, float halfSide) {
        // For the normal (0, 1, 0) and a half side of 0.25, `along` is (0.25, 0, 0) and `across`
        // is (0, 0, 0.25). For every axis the corners wind the same way as seen from the normal's
        // side, which face culling depends on.
        const Vec3 along = Vec3{normal.y, normal.z, normal.x} * halfSide;
        const Vec3 across = glm::cross(along, normal);
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            // Read before the four corners are added, so the second square gets 4, 5, 6, 4, 6, 7.
            Indices.push_back(static_cast<int>(Vertices.size()) + corner);
        }
        for (const Vec3& offset : {along + across, across - along, -along - across, along - across}) {
            Vertices.push_back({center + offset, 0.5f + normal * halfSide});
        }
    }

    std::vector<Vertex> Vertices;
    std::vector<int> Indices;
};

/// What the renderer needs for a field of plain cubes, all in view, on a ground that fills the picture.
void BareDraw(benchmark::State& state) {
    const Screen screen;
    Window window{"", true};
    const Field field;

    const Gl::VertexArray layout;
    const Gl::Buffer vertices;
    const Gl::Buffer indices;
    // Bound first, because a vertex array records the index buffer and the attributes that are set
    // while it is bound.
    glBindVertexArray(layout.Id());
    Gl::Upload<int>(GL_ELEMENT_ARRAY_BUFFER, indices, field.Indices, GL_STATIC_DRAW);
    Gl::Upload<Vertex>(GL_ARRAY_BUFFER, vertices, field.Vertices, GL_STATIC_DRAW);
    Gl::FloatAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, Position));
    Gl::FloatAttribute(1, 3, sizeof(Vertex), offsetof(Vertex, Color));

    const Vec2 size = Screen::Size();
    const Gl::Program program{kVertexShader, kFragmentShader};
    program.Use();
    program.Set("uViewProjection", glm::perspective(glm::radians(45.0f), size.x / size.y, 1.0f, 300.0f) *
                                       glm::lookAt(Vec3{0.0f, 42.0f, -48.0f}, Vec3{}, kUp));
    window.BeginPicture();
    glViewport(0, 0, Screen::Size().x, Screen::Size().y);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);

    const auto draw = [&] {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // 42,002 triangles with the ground. The 84,004 vertices are too many for 16-bit indices,
        // and since none is negative, ints can be read as unsigned.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(field.Indices.size()), GL_UNSIGNED_INT, nullptr);
        window.Present();
    };
    draw(); // The driver compiles its shaders.
    for ([[maybe_unused]] auto iteration : state) {
        draw();
    }
    Testing::Report(state, {1, static_cast<int>(field.Indices.size() / 3)});
}
BENCHMARK(BareDraw)->UseRealTime()->MeasureProcessCPUTime();

} // namespace
} // namespace Engine
