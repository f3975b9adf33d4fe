/*
 * Checks how a screen behaves while it closes. The fixture places a screen with a backdrop and
 * waits until it is open; the tests then hide or show it and look at whether a tap finds a widget.
 */
#include "engine/widgets/widgets.hpp"
#include "game/screens/screen_components.hpp"
#include "game/screens/tutorial_screens.hpp"
#include "support/test_run.hpp"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Client;

class ShownScreen : public testing::Test {
protected:
    ShownScreen() {
        RegisterScreenComponents();
        _object = &_run.Place("{Use: templates/ui/screen.yaml, TutorialBaseScreen: {},"
                              " Children: [{Use: templates/ui/backdrop.yaml}]}");
        SetShown(true);
        _run.Wait(1.0f);
    }

    void SetShown(bool isShown) { _object->GetComponent<BaseScreen>().SetShowState(isShown); }
    static bool TakesTaps() { return Widgets::HitAt({640.0f, 360.0f}) != nullptr; }

    TestRun _run;
    Ref<SceneObject> _object;
};

TEST_F(ShownScreen, TakesNoTapsWhileItClosesAndIsInactiveAfterwards) {
    ASSERT_TRUE(TakesTaps());
    SetShown(false);
    // One step into the closing the object is still active, but taps must already pass through.
    _run.Step();
    EXPECT_TRUE(_object->IsActiveSelf());
    EXPECT_FALSE(TakesTaps());
    _run.Wait(1.0f);
    EXPECT_FALSE(_object->IsActiveSelf());
}

TEST_F(ShownScreen, StaysWhenShownAgainInAnyFrameOfItsClosing) {
    // Zero frames means hiding and showing without a step between. The wait lets each round begin
    // with an open screen.
    for (int frames = 0; frames < 20; ++frames) {
        SetShown(false);
        _run.Step(frames);
        SetShown(true);
        _run.Wait(1.0f);
        EXPECT_TRUE(TakesTaps()) << "after " << frames << " frames";
    }
}

} // namespace
} // namespace Testing
