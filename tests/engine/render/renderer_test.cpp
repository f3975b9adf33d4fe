/*
 * Draws small scenes offscreen and checks the colours of chosen pixels. Picture sets up a camera,
 * a light and blue fog, RedBox() adds a thing to look at, and At() projects a world point to the
 * screen and reads its pixel from a new screenshot. Since At() draws anew, a test can change a
 * material or an object and look again at once. Other tests read the draw counts or whole
 * screenshots.
 */
#include "engine/core/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/outline.hpp"
#include "engine/render/quality.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scenes.hpp"
#include "support/test_run.hpp"

#include <gmock/gmock.h>

#include <set>

namespace Engine {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kFog{0, 0, 1};

MATCHER_P(Shows, color, "") {
    *result_listener << "shows " << arg.R << ", " << arg.G << ", " << arg.B;
    // The distance covers all four channels together, so the tolerance is shared between them and
    // alpha counts too.
    return glm::distance(arg.ToVec4(), color.ToVec4()) < 0.08f;
}

/// The camera looks at the origin from 10 behind it, with the sun at its back, into a blue void.
struct Picture : testing::Test {
    // Must come before Set, which is placed into this run. Offscreen display is what lets the
    // tests take screenshots.
    Testing::TestRun Run{[](RuntimeOptions& options) { options.Display = DisplayMode::Offscreen; }};
    SceneObject& Set = Run.Place(R"(
        Position: [0, 0, -10]
        Camera: {}
        Light: {}
        Atmosphere: {Fog: [0, 0, 1], Sky: [0, 0, 1], FogStart: 20, FogEnd: 40, Sunlight: [1, 1, 1], Shade: [0.4, 0.4, 0.4]}
    )");

    // Keeps the shape of 16:9 at a quarter of 1280x720, so widths given in pixels come out a
    // quarter as large.
    Picture() { Run.Runtime().Resize({320, 180}); }

    MeshRenderer& RedBox(const std::string& fields = "") {
        return Run.Place("{MeshRenderer: {Model: {Parts: [{Shape: Box, Size: 2, Color: [1, 0, 0]}]}}, " + fields + "}")
            .GetComponent<MeshRenderer>();
    }

    Color At(const Vec3& point) {
        return Run.Runtime().TakeScreenshot().At(Vec2{Camera::Main()->WorldToScreen(point)});
    }
};

TEST_F(Picture, TheLitSideShowsHoweverAThingIsMirrored) {
    SceneObject& box = RedBox("Position: [3, 2, 0]").Owner();
    // An odd number of negative factors turns the winding of the triangles round, an even number
    // does not. Culling has to get both right, or the inside of the box would show.
    for (const Vec3& scale : {Vec3{1}, Vec3{-1, 1, 1}, Vec3{1, 1, -1}, Vec3{-1, -1, 1}, Vec3{-1}}) {
        box.SetLocalScale(scale);
        EXPECT_THAT(At({3, 2, -1}), Shows(kRed));
        // The box spans x from 2 to 4, so this is the side turned to the middle. The sun shines
        // along z and misses it, which leaves the Shade of 0.4.
        EXPECT_THAT(At({2, 2, 0}), Shows(Color{0.4f, 0, 0}));
        EXPECT_THAT(At({-3, 2, -1}), Shows(kFog));
    }
}

TEST_F(Picture, MaterialsTintGlowAndLetThingsShowThrough) {
    MeshRenderer& box = RedBox();
    // The box and the test share this asset, so changes made through the reference show in the
    // next picture.
    Material& material = *(box.Material = MakeAsset<Material>());
    material.Color = {0.5f, 1, 1};
    material.SetColor("_EmissionColor", kGreen);
    // The emission colour is set but has no effect until its keyword is enabled.
    EXPECT_THAT(At({}), Shows(Color{0.53f, 0, 0}));
    material.EnableKeyword("_EMISSION");
    EXPECT_THAT(At({}), Shows(Color{0.53f, 1, 0}));

    // Resets the fields of the shared asset in place, so the box goes on using it without tint or
    // glow.
    material = {};
    material.Color.A = 0.5f;
    material.Transparent = true;
    // Half red over the blue fog is half of both. Additive leaves the blue whole and puts the half
    // red on top.
    EXPECT_THAT(At({}), Shows(Color{0.5f, 0, 0.5f}));
    material.Additive = true;
    EXPECT_THAT(At({}), Shows(Color{0.5f, 0, 1}));

    Run.Place(R"(
        Position: [4, 0, 0]
        MeshRenderer: {Tint: [0, 0, 0], Model: {Parts: [{Shape: Box, Color: [0, 1, 0], Glow: true}]}}
    )");
    // The black tint does not reach a part that glows.
    EXPECT_THAT(At({4, 0, 0}), Shows(kGreen));
}

TEST_F(Picture, ToonTonesTakeThePlaceOfTheMainColourInLightAndShade) {
    MeshRenderer& box = RedBox("Position: [3, 2, 0]");
    Material& material = *(box.Material = MakeAsset<Material>());
    material.Color = {0.5f, 0, 0};
    material.SetColor("_BaseColor", {0.8f, 0, 0});
    material.SetColor("_ColorDim", {0.1f, 0, 0});
    EXPECT_THAT(At({3, 2, -1}), Shows(Color{0.85f, 0, 0}));
    // The shaded side is _ColorDim times Shade: 0.1 * 0.4 = 0.04. The main colour would give 0.5 *
    // 0.4 = 0.2, which is outside the tolerance.
    EXPECT_THAT(At({2, 2, 0}), Shows(Color{0.04f, 0, 0}));
}

TEST_F(Picture, LikeThingsShareACallAndWhatIsOutOfViewCostsNothing) {
    const Asset<Model> model = RedBox().Model;
    const Vec3 inView[] = {{9.5f, 0, 0}, {0, -5.5f, 0}, {-12, 0, 21}};
    // Past the right edge, past the top, behind the camera, and beyond the fog: the front of the
    // last box is 41 away, while FogEnd is 40.
    const Vec3 outOfView[] = {{11, 0, 0}, {0, 7, 0}, {0, 0, -12}, {0, 0, 32}};
    for (const std::span<const Vec3> places : {std::span<const Vec3>{inView}, std::span<const Vec3>{outOfView}}) {
        for (const Vec3& place : places) {
            SceneObject& copy = Scenes::CreateObject("Copy");
            copy.SetPosition(place);
            copy.AddComponent<MeshRenderer>().Model = model;
        }
    }
    // The front of that box is at z = 20, 30 from the camera and midway between FogStart and
    // FogEnd. The counts below belong to the picture drawn here.
    EXPECT_THAT(At({-12, 0, 20}), Shows(Color{0.53f, 0, 0.5f})) << "halfway into the fog";
    EXPECT_EQ(Renderer::Counts().Calls, 2); // With the sky.
    // The box from RedBox() and the three copies in view have 12 triangles each, and the sky adds
    // 2.
    EXPECT_EQ(Renderer::Counts().Triangles, 4 * 12 + 2);
}

TEST_F(Picture, AMeshThatIsRebuiltShowsItsNewShape) {
    MeshRenderer& renderer = Run.Place("MeshRenderer: {Tint: [1, 0, 0]}").GetComponent<MeshRenderer>();
    Mesh& mesh = *(renderer.Mesh = MakeAsset<Mesh>());
    // The second round reuses a mesh that has been drawn already, so vertices or bounds kept from
    // the first would leave the triangle at its old place.
    for (const float x : {-4.0f, 4.0f}) {
        mesh.SetVertices(std::array<Vec3, 3>{{{x - 2, -2, 0}, {x, 2, 0}, {x + 2, -2, 0}}});
        mesh.SetTriangles({0, 1, 2});
        mesh.RecalculateNormals();
        EXPECT_THAT(At({x, 0, 0}), Shows(kRed));
        EXPECT_THAT(At({-x, 0, 0}), Shows(kFog));
    }
    EXPECT_THROW(mesh.SetTriangles({0, 1, 3}), std::out_of_range);
}

TEST_F(Picture, AnOutlineRimsTheMeshesBelowItWhileEnabled) {
    SceneObject& parent = Run.Place("Outline: {Color: [0, 1, 0], Width: 0.6}");
    RedBox("Scale: [-1, 1, 1]").Owner().SetParent(&parent);
    EXPECT_THAT(At({}), Shows(kRed));
    // The box ends at x = 1, so this point is 0.2 outside it and within the rim's width of 0.6.
    // The box is mirrored, which must not turn the rim inside out.
    EXPECT_THAT(At({1.2f, 0, -1}), Shows(kGreen));
    parent.GetComponent<Outline>().SetEnabled(false);
    EXPECT_THAT(At({1.2f, 0, -1}), Shows(kFog));
}

TEST_F(Picture, ALineToTheNearPlaneIsEvenlyWideAllTheWay) {
    auto& line = Run.Place("LineRenderer: {Color: [0, 1, 0], Width: 24}").GetComponent<LineRenderer>();
    line.Points.at(1) = Camera::Main()->ScreenToWorld({310, 90}, Camera::Main()->NearClip);
    const Screenshot shot = Run.Runtime().TakeScreenshot();
    // Near the start, midway and near the end. A width of 24 is 6 pixels here, 3 on either side of
    // the middle, so row 92 is the last inside. The near end lies far closer to the camera, and
    // perspective must not widen it.
    for (const int x : {162, 235, 308}) {
        EXPECT_THAT(shot.At({x, 92}), Shows(kGreen));
        EXPECT_THAT(shot.At({x, 93}), Shows(kFog));
    }
}

TEST_F(Picture, ALineEndsInARoundDotWhenItHasOne) {
    auto& line = Run.Place("LineRenderer: {Color: [0, 1, 0], Width: 4}").GetComponent<LineRenderer>();
    line.Points.at(1) = Camera::Main()->ScreenToWorld({200, 90}, Camera::Main()->NearClip);
    for (const float dot : {0.0f, 40.0f}) { // 10 pixels wide in this picture.
        line.EndDot = dot;
        const Screenshot shot = Run.Runtime().TakeScreenshot();
        EXPECT_THAT(shot.At({200, 92}), Shows(dot > 0.0f ? kGreen : kFog));
        // This pixel is about 4.5 off the end point both ways: inside a square 10 wide, but some
        // 6.4 from the centre and so outside a radius of 5.
        EXPECT_THAT(shot.At({204, 94}), Shows(kFog)) << "the dot is round";
        EXPECT_THAT(shot.At({200, 97}), Shows(kFog));
    }
}

TEST_F(Picture, ShadowsAndParticlesAreBlendedOverWhatIsSolid) {
    RedBox("Position: [0, -4, 0], Scale: [9, 1, 9]");
    Run.Place("{Position: [-3, -2.9, 0], BlobShadow: {Size: 4, Opacity: 0.5, Height: -2.9}}");
    Run.Place("{Position: [3, -2, 0], ParticleSystem: {Burst: 1, Size: 2, Look: Puff, Colors: [[0, '#00FF00']]}}");
    // The floor's top is at -3 and the shadow lies 0.1 above it. Comparing with the bare floor in
    // the same picture avoids relying on its exact shade.
    EXPECT_LT(At({-3, -2.9f, 0}).R, At({0, -2.9f, 0}).R * 0.7f);
    EXPECT_THAT(At({3, -1.7f, 0}), Shows(kGreen));
}

TEST_F(Picture, AnySizeIsDrawnAndQualitySmoothsTheEdges) {
    Run.Place("{Rotation: [0, 0, 20], MeshRenderer: {Model: {Parts: [{Shape: Box, Color: [1, 0, 0], Glow: true}]}}}");
    for (const int level : {0, 1}) {
        Quality::SetLevel(level);
        for (const glm::ivec2& size : {glm::ivec2{3840, 2160}, {1, 700}, {700, 1}, {0, 0}, {333, 187}}) {
            Run.Runtime().Resize(size);
            Run.Step();
            const Screenshot shot = Run.Runtime().TakeScreenshot();
            // A size of 0 is drawn as 1, so an empty window still gives a picture.
            ASSERT_EQ(shot.Size, glm::max(size, 1));
            if (size.x > 1 && size.y > 1) {
                EXPECT_THAT(shot.At(size / 2), Shows(kRed));
            }
        }
        std::set<int> reds;
        for (const glm::u8vec4& pixel : Run.Runtime().TakeScreenshot().Pixels) {
            reds.insert(pixel.r);
        }
        // The box glows in one flat red and is tilted, so unsmoothed edges leave two values of
        // red, the box's and the background's. Smoothing adds values in between. The size counted
        // is the last in the list, 333x187.
        EXPECT_EQ(reds.size() > 2, level == 1);
    }
}

} // namespace
} // namespace Engine
