/*
 * Parses models from short YAML texts and measures the meshes they build. Volume and bounds stand
 * in for looking at the shapes: a signed volume shows faces that are missing or turned the wrong
 * way, and bounds show where a part ended up. Other tests follow colours through an included model
 * and make sure that mistakes surface while parsing.
 */
#include "engine/content/content.hpp"
#include "engine/render/model.hpp"
#include "support/test_run.hpp"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Mesh MeshOf(const std::string& part) {
    // Returned by value, so the mesh outlives the model that was parsed for it.
    return Content::Parse<Model>("Parts: [" + part + "]")->GetMesh();
}

/// Negative for a mesh that is inside out, and wrong for one with a hole, unless that lies in line with `from`.
float Volume(const Mesh& mesh, const Vec3& from) {
    float volume = 0.0f;
    for (size_t first = 0; first < mesh.Triangles().size(); first += 3) {
        const auto corner = [&](size_t index) {
            return mesh.Vertices()[mesh.Triangles()[first + index]].Position - from;
        };
        // The signed volume of the tetrahedron between the triangle and `from`. Over a closed mesh
        // the parts outside cancel, so the sum does not depend on `from`.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6.0f;
    }
    return volume;
}

TEST(Model, ShapesAreClosedAndFaceOutwards) {
    const Testing::TestRun run;
    // The volumes follow from the fields. Four sides make a square across the diameter, so a width
    // of 2 gives an area of 2: the cylinder is 2 * 3 = 6, and two mirrors make four of it, 24. The
    // cone is 2 * 3 / 3 = 2, three times over. The two prisms have the same L-shaped outline of
    // area 3, listed in opposite directions, and both must face outwards.
    const std::pair<std::string, float> cases[] = {
        {"{Shape: Box, Size: [1, 2, 3]}", 6.0f},
        {"{Shape: Box, Size: 2, Bevel: 0.2}", 7.563f},
        {"{Shape: Box, Size: 3, Taper: 0, Shift: [1, 1], Axis: Z}", 9.0f},
        {"{Shape: Wedge, Size: [1, 2, 3], Scale: [-1, 1, 1]}", 3.0f},
        {"{Shape: Cylinder, Sides: 4, Axis: X, Size: [3, 2, 2], MirrorX: true, MirrorZ: true}", 24.0f},
        {"{Shape: Cone, Sides: 4, Size: [2, 3, 2], Repeat: 3, Step: [3, 0, 0]}", 6.0f},
        {"{Shape: Sphere, Sides: 64, Size: 2}", 4.17f},
        {"{Shape: Dome, Sides: 64, Size: [2, 1, 2]}", 2.085f},
        {"{Shape: Torus, Sides: 64, Size: [5, 1, 5]}", 9.41f},
        {"{Shape: Lathe, Sides: 4, Points: [[1, 0], [1, 1], [0, 4]]}", 4.0f},
        {"{Shape: Prism, Axis: X, Size: 2, Points: [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]]}", 6.0f},
        {"{Shape: Prism, Size: 2, Points: [[0, 2], [1, 2], [1, 1], [2, 1], [2, 0], [0, 0]]}", 6.0f},
    };
    for (const auto& [part, volume] : cases) {
        EXPECT_NEAR(Volume(MeshOf(part), {7, 8, 9}), volume, 0.02f) << part;
    }

    const Mesh rock = MeshOf("{Shape: Rock, Size: 2, Jitter: 0.2, Seed: 5}");
    EXPECT_GT(Volume(rock, {}), 1.0f);
    // A crack would make the volume depend on the point it is measured from, so two points have to
    // agree.
    EXPECT_NEAR(Volume(rock, {7, 8, 9}), Volume(rock, {}), 0.01f) << "roughening opened a crack";
}

TEST(Model, PartsLandWhereTheirFieldsSay) {
    const Testing::TestRun run;
    // The first box stands on its point and turns about it: its height of 4 swings from y to z,
    // giving 0 to 4 there, while y spans 1 - 1 to 1 + 1. In the last case the second copy is
    // turned about the group's origin, so the box at z = 5 is joined by one at x = 5, both lifted
    // by 9.
    const std::pair<std::string, Bounds> cases[] = {
        {"{Shape: Box, Size: [2, 4, 2], On: [0, 1, 0], Rotation: [90, 0, 0]}", {{-1, 0, 0}, {1, 2, 4}}},
        {"{Shape: Box, Size: 2, Axis: X, Shift: [3, 1]}", {{-1, -1, -1}, {1, 2, 4}}},
        {"{Shape: Prism, Axis: X, Size: 2, Points: [[0, 0], [3, 0], [0, 5]]}", {{-1, 0, 0}, {1, 5, 3}}},
        {"{Shape: Quad, Axis: Z, Points: [[0, 0], [3, 0], [0, 5]]}", {{0, 0, 0}, {3, 5, 0}}},
        {"{At: [0, 9, 0], Parts: [{Shape: Box, Size: 2, At: [0, 0, 5], Repeat: 2, Turn: [0, 90, 0]}]}",
         {{-1, 8, -1}, {6, 10, 6}}},
    };
    for (const auto& [part, expected] : cases) {
        const Bounds box = MeshOf(part).Bounds();
        EXPECT_LT(glm::distance(box.Min, expected.Min) + glm::distance(box.Max, expected.Max), 0.001f) << part;
    }
}

TEST(Model, AnIncludedModelIsRecolouredByName) {
    const Testing::TestRun run;
    const Mesh mesh = Content::Parse<Model>(R"(
        Palette: {rust: [1, 0, 0], trim: [1, 1, 0]}
        Parts:
          - Recolor: {paint: rust}
            Model:
              Palette: {paint: [0, 1, 0], trim: [0, 0, 1]}
              Parts: [{Color: paint, Parts: [{Shape: Quad}]}, {Shape: Quad, Color: trim}]
    )")
                          ->GetMesh();
    // The first quad has no colour of its own and takes `paint` from the part around it, which
    // Recolor maps to the outer `rust`.
    EXPECT_EQ(mesh.Vertices().front().Color, (Color{1, 0, 0}));
    // Both palettes have a `trim`. The included model keeps its own blue, since Recolor does not
    // name it.
    EXPECT_EQ(mesh.Vertices().back().Color, (Color{0, 0, 1}));
}

TEST(Model, MistakesAreFoundWhenItLoadsNotWhenItIsDrawn) {
    const Testing::TestRun run;
    const std::pair<std::string, std::string> cases[] = {
        {"{Parts: [{Shape: Box, Fade: mauve}]}", "mauve"},
        {"{Shape: Lathe}", "Points"},
        {"{Shape: Cone, Sides: 0}", "Sides"},
        {"{Model: {Parts: [{Shape: Box}]}, Recolor: {paint: [1, 0, 0]}}", "paint"},
    };
    for (const auto& mistake : cases) {
        // GetMesh() is not called, so the error has to come from parsing alone, and its message
        // has to name the culprit.
        EXPECT_THAT([&] { Content::Parse<Model>("Parts: [" + mistake.first + "]"); },
                    ThrowsMessage<ContentError>(HasSubstr(mistake.second)));
    }
}

} // namespace
} // namespace Engine
