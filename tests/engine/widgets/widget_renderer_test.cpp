/*
 * Checks the pixels and the draw calls that widgets lead to. Both tests draw offscreen through a
 * fixture that is built anew for each: the first probes screenshots at single points, the second
 * reads the renderer's counts after a step.
 */
#include "engine/widgets/widget_renderer.hpp"

#include "widget_run.hpp"

#include <gtest/gtest.h>

namespace Engine {
namespace {

class WidgetPicture : public testing::Test {
protected:
    Testing::WidgetRun _run{[](RuntimeOptions& options) { options.Display = DisplayMode::Offscreen; }};
};

// With a square from -100 to 100, a fill of 0.25 ends at -50, between the probes at -55 and -45.
// Radial fills turn from the positive y axis towards positive x: 0.125 is 45 degrees, so (20, 60)
// at 18 degrees is lit and (60, 20) at 72 is not.
TEST_F(WidgetPicture, ShowsFillsFadesAndClipsAtEverySize) {
    const struct {
        std::string Widget; ///< Fills a square of 200 in the middle, over black.
        Vec2 Probe;
        Vec3 Expected;
    } cases[] = {
        {"Image: {FillAmount: 0.25}", {-55, 0}, Vec3{1}},
        {"Image: {FillAmount: 0.25}", {-45, 0}, Vec3{0}},
        {"Image: {Fill: Vertical, FillAmount: 0.25}", {50, -55}, Vec3{1}},
        {"Image: {Fill: Radial, FillAmount: 0.125}", {20, 60}, Vec3{1}},
        {"Image: {Fill: Radial, FillAmount: 0.125}", {60, 20}, Vec3{0}},
        {"Image: {Fill: Radial, FillAmount: 0.625}", {-20, -60}, Vec3{1}},
        {"Image: {Fill: Radial, FillAmount: 0.625}", {-60, -20}, Vec3{0}},
        {"Image: {Sprite: sprites/ui/panel.svg, Slice: 16}", {90, 90}, Vec3{1}},
        {"Image: {Sprite: sprites/ui/panel.svg, Slice: 16}", {98, 98}, Vec3{0}},
        {"Image: {Color: [1, 0, 0]}, CanvasGroup: {Alpha: 0.5}", {0, 0}, {0.5f, 0, 0}},
        {"Image: {Color: [1, 0, 0], Material: {Floats: {_EffectAmount: 1}}}", {0, 0}, Vec3{0.3f}},
        {"Label: {Text: <color=#00FF00>I, FontSize: 150}", {0, 0}, {0, 1, 0}},
        {"ScrollView: Far, Children: [{Name: Far, Rect: {Size: 400}, Image: {}}]", {95, 0}, Vec3{1}},
        {"ScrollView: Far, Children: [{Name: Far, Rect: {Size: 400}, Image: {}}]", {105, 0}, Vec3{0}},
    };
    for (const auto& [size, scale] : {std::pair{glm::ivec2{960, 720}, 0.75f}, {{2400, 1080}, 1.5f}}) {
        _run.Runtime().Resize(size);
        for (const auto& [widget, probe, expected] : cases) {
            SceneObject& canvas =
                _run.Show("{Canvas: {}, Image: {Color: [0, 0, 0]}, Children: [{Rect: {Size: 200}, " + widget + "}]}");
            // Probes are in canvas units from the middle, so they grow with the canvas scale: 90
            // at 960 by 720 is 67 pixels.
            const Color seen = _run.Runtime().TakeScreenshot().At(size / 2 + glm::ivec2{probe * scale});
            EXPECT_LT(glm::distance(Vec3{seen.ToVec4()}, expected), 0.03f) << widget << " at " << size.x;
            // Otherwise this canvas would stay active under the next cases.
            canvas.SetActive(false);
        }
    }
}

TEST_F(WidgetPicture, ACrowdOfHealthBarsTakesOneCallAndNoneWhenOutOfSight) {
    SceneObject& camera = _run.Show("{Camera: {}, Position: [0, 0, -18]}");
    for (int index = 0; index < 60; ++index) {
        _run.Show("{Use: templates/ui/health_canvas.yaml}").SetPosition({index % 10 - 5, 0, index / 3});
    }
    _run.Step();
    EXPECT_EQ(WidgetRenderer::Counts().Calls, 1);

    // The bars stand at z from 0 to 19, ahead of the camera at -18; turned round, it has nothing
    // to draw.
    camera.LookAt({0, 0, -100});
    _run.Step();
    EXPECT_EQ(WidgetRenderer::Counts().Calls, 0);
}

} // namespace
} // namespace Engine
