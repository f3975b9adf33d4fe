/*
 * Measures generated scenery by the area it covers and the places it takes. Shadows and ribbons
 * are reduced to the signed area seen from above, where overlaps count twice and faces turned down
 * subtract, so a mistake in either changes the sum. Scattered props are laid out along a straight
 * path, which lets their coordinates be compared directly with the ranges in the text.
 */
#include "engine/content/content.hpp"
#include "engine/render/polygon.hpp"
#include "engine/render/scenery/ribbon.hpp"
#include "engine/render/scenery/scatter.hpp"
#include "support/test_run.hpp"

#include <gtest/gtest.h>

#include <utility>

namespace Testing {
namespace {

using namespace Engine;

/// The area of the faces that are seen from above, less that of those seen from below.
float AreaFromAbove(const Mesh& mesh) {
    float area = 0.0f;
    Polygon triangle;
    for (const int index : mesh.Triangles()) {
        const Vec3& corner = mesh.Vertices()[index].Position;
        triangle.emplace_back(corner.x, corner.z);
        if (triangle.size() == 3) {
            // Hands the full triangle over and leaves an empty polygon for the next three corners.
            area += Area(std::exchange(triangle, {}));
        }
    }
    return area;
}

TEST(Scenery, AShadowCoversItsGroundOnceAndLeavesGapsOpen) {
    TestRun run;
    const auto shadowArea = [](const std::string& parts, const Vec2& slant) {
        return AreaFromAbove(CastShadow{Content::Parse<Model>("Parts: " + parts)->GetMesh()}.For(slant));
    };
    const std::string cross =
        "[{Shape: Box, Size: [6, 1, 2], At: [0, 3, 0]}, {Shape: Box, Size: [2, 1, 6], At: [0, 5, 0]}]";
    // Each bar covers 12 and they cross in a 2x2 square, so the ground is 12 + 12 - 4 = 20. Two
    // shadows laid over each other would give 24.
    EXPECT_NEAR(shadowArea(cross, {0, 0}), 20.0f, 0.01f);
    // The slant moves the shadow by 1 for each unit of height, so a post 4 high and 1 wide covers
    // 1 * (1 + 4) = 5. Two posts make 10, with the ground between them left open.
    EXPECT_NEAR(shadowArea("[{Shape: Box, Size: [1, 4, 1], On: [3, 0, 0], MirrorX: true}]", {0, 1}), 10.0f, 0.01f);
    // The cone rises 2 over a radius of 10, so the shadow of its tip falls 2 from the middle, well
    // within its own base.
    EXPECT_EQ(shadowArea("[{Shape: Cone, Size: [20, 2, 20], On: 0}]", {0, 1}), 0.0f) << "a hill covers its own";
}

TEST(Scenery, ARibbonFacesUpOnBothSidesAndRunsPastTheEndsOfItsPath) {
    TestRun run;
    SceneObject& road = run.Place(R"(
        SplinePath: {Spline: [[0, 0, 0], [0, 0, 100]]}
        Ribbon: {Path: ., Bands: [{Span: [2, 3], Mirror: true, Piece: 2, Gap: 2}]}
    )");
    DrawList list{View{{0, 400, 50}, FromEuler({90, 0, 0}), {1, 1}, 1, 500}};
    road.GetComponent<Ribbon>().Submit(list);

    float area = 0.0f;
    for (const MeshDraw& draw : list.Meshes()) {
        area += AreaFromAbove(*draw.Mesh);
    }
    // Two strips 1 wide, with pieces and gaps of equal length, cover as much as one unbroken
    // strip: the path's 100 and the overrun at both ends. If the mirrored strip faced down, it
    // would cancel the other.
    EXPECT_NEAR(area, 100.0f + 2.0f * Course::kOverrun, 1.0f);
}

TEST(Scenery, PropsKeepToTheirRangesAndOffEachOtherAndTheClearings) {
    TestRun run;
    const Scatter& scatter = run.Place(R"(
        SplinePath: {Spline: [[0, 0, 0], [0, 0, 1000]]}
        Scatter:
          Path: .
          Clearings: [{Share: 0.5, Along: [-30, 30], Across: [0, 40]}]
          Sets:
            - Shares: [[0.2, 0.8]]
              Rows: [{Spacing: 0.5, Offset: [10, 20], Models: {models/scenery/road/container.yaml: 1}}]
    )")
                                 .GetComponent<Scatter>();
    const std::vector<Prop> props = scatter.LayOut();
    // Guards the loop below, which would pass without checking anything if no props were laid out.
    ASSERT_GT(props.size(), 100u);

    constexpr float kWidth = 2.6f;
    int oppositeTheClearing = 0;
    for (const Prop& prop : props) {
        const Vec3 place = prop.Placement[3];
        EXPECT_NEAR(std::abs(place.x), 15.0f, 5.01f);
        // The shares 0.2 to 0.8 of a path 1000 long are z from 200 to 800, or 500 give or take
        // 300.
        EXPECT_NEAR(place.z, 500.0f, 301.0f);
        if (std::abs(place.z - 500.0f) < 30.0f) {
            // The clearing reaches from 0 to 40 across, on the positive side, so what stands
            // beside it must be on the other.
            EXPECT_LT(place.x, 0.0f);
            ++oppositeTheClearing;
        }
        // Compares with the props before this one, so each pair is checked once. The rows ask for
        // a spacing of 0.5, less than the width kept free here.
        for (const Prop* other = props.data(); other != &prop; ++other) {
            ASSERT_GT(glm::distance(place, Vec3{other->Placement[3]}), kWidth);
        }
    }
    EXPECT_GT(oppositeTheClearing, 0);
}

} // namespace
} // namespace Testing
