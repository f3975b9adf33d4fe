/*
 * Checks the rectangles that anchors, tweens and layouts produce, in screen pixels counted from
 * the bottom left. After a change of the screen, a child or a text, the tests read the rectangles
 * without a step in between, so the places must be right at once and not only from the next frame
 * on.
 */
#include "engine/widgets/rect_transform.hpp"

#include "engine/core/screen.hpp"
#include "engine/scene/transform_tweens.hpp"
#include "engine/widgets/label.hpp"
#include "widget_run.hpp"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using Testing::WidgetRun;

// The sides are left, bottom, right and top.
void ExpectAt(const RectTransform& rect, const Vec4& sides) {
    const Rect actual = rect.ScreenRect();
    EXPECT_LT(glm::distance(Vec4{actual.Min, actual.Max}, sides), 0.01f)
        << rect.Owner().Name << " is at " << actual.Min.x << ", " << actual.Min.y << " to " << actual.Max.x << ", "
        << actual.Max.y;
}

// The scale is the smaller of width / 1280 and height / 720: 960 by 720 gives 0.75, so the
// corner's right edge is 960 - 20 * 0.75 = 945 and its left one 945 - 75 = 870.
TEST(RectTransform, FollowsItsAnchorsAsSoonAsTheScreenChanges) {
    const struct {
        glm::ivec2 Screen;
        Vec4 Corner;
        Vec4 Footer;
    } cases[] = {
        {{1280, 720}, {1160, 660, 1260, 700}, {40, 0, 1240, 80}},
        {{960, 720}, {870, 675, 945, 705}, {30, 0, 930, 60}},
        {{2400, 1080}, {2220, 990, 2370, 1050}, {60, 0, 2340, 120}},
        {{3840, 2160}, {3480, 1980, 3780, 2100}, {120, 0, 3720, 240}},
    };
    WidgetRun run;
    run.Show(R"(
Canvas: {}
Children:
  - Active: false
    Canvas: {}
    Rect: {Anchor: Stretch}
    Children: [{Name: Corner, Rect: {Anchor: TopRight, Position: -20, Size: [100, 40]}}]
  - {Name: Footer, Rect: {Anchor: StretchBottom, Size: [0, 80], Margin: [40, 0]}}
)");
    for (const auto& [screen, corner, footer] : cases) {
        // Passing through another size makes each row a real change, even one that equals the
        // current screen.
        Screen::SetSize({1, 1});
        Screen::SetSize(screen);
        ExpectAt(run.Find("Corner"), corner);
        ExpectAt(run.Find("Footer"), footer);
    }
}

TEST(RectTransform, StaysWhereATweenOfItsObjectLeftIt) {
    WidgetRun run;
    run.Show("{Canvas: {}, Children: [{Name: Panel, Rect: {Anchor: TopLeft, Size: 100}}]}");
    RectTransform& panel = run.Find("Panel");
    TweenPosition(panel.Owner(), {200, 620, 0}, 0.2f);
    run.Wait(0.3f);
    // 620 lies 100 below the top of 720, and that distance is kept when the screen grows.
    EXPECT_EQ(panel.AnchoredPosition(), Vec2(200, -100));
    Screen::SetSize({1280, 1000});
    ExpectAt(panel, {200, 800, 300, 900});
}

TEST(Layout, ClosesGapsAndFitsItselfAtOnce) {
    WidgetRun run;
    run.Show(R"(
Canvas: {}
Children:
  - Name: Column
    Rect: {Anchor: TopLeft}
    Layout: {Flow: Column, Spacing: 10, Padding: 5, Align: TopLeft, FitWidth: true, FitHeight: true}
    Children:
      - Name: Grid
        Rect: {}
        Layout: {Flow: Grid, Columns: 2, FitWidth: true, FitHeight: true}
        Children: [{Name: A, Rect: {Size: 40}}, {Name: B, Rect: {Size: 20}}, {Name: C, Rect: {Size: 40}}]
      - {Name: Price, Rect: {Size: [0, 30]}, Label: {FitWidth: true}}
)");
    // Across, padding of 5 twice and two cells of 40 make 90. Down, 5 + 80 for the grid + 10 + 30
    // for the price + 5 make 130, from 720 to 590.
    ExpectAt(run.Find("Column"), {0, 590, 90, 720});
    ExpectAt(run.Find("B"), {55, 685, 75, 705});
    ExpectAt(run.Find("C"), {5, 635, 45, 675});

    // Without B, C moves into the second cell and the grid loses a row, which lifts the price by
    // 40.
    run.Find("B").Owner().SetActive(false);
    ExpectAt(run.Find("C"), {45, 675, 85, 715});
    ExpectAt(run.Find("Price"), {5, 635, 5, 665});

    run.Find<Label>("Price").SetText("A rather long price");
    EXPECT_GT(run.Find("Column").Width(), 200);
}

} // namespace
} // namespace Engine
