/*
 * Checks who receives a tap, drag or hold and what the widgets make of it. The tests show a tree
 * from YAML, send pointer events through WidgetRun, which steps once after each event, and compare
 * the name of the clicked button that Tap or Release returns; an empty name means that no button
 * was clicked. Positions are in pixels of a 1280 by 720 screen, where the canvas scale is 1.
 */
#include "engine/widgets/widgets.hpp"

#include "engine/core/time.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/debug_console.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "engine/widgets/slider.hpp"
#include "widget_run.hpp"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using Testing::WidgetRun;

// The middle of the screen, where centred widgets of size 100 lie; kAside misses those and hits
// what fills the screen.
const Vec2 kMiddle{640, 360};
const Vec2 kAside{1000, 100};

TEST(Taps, OrderCoversAndClosingScreensDecideWhoGetsThem) {
    WidgetRun run;
    run.Show(R"(
Canvas: {}
Children:
  - Name: Popup
    Canvas: {OverrideSorting: true, SortingOrder: 10}
    CanvasGroup: {}
    Children:
      - {Name: Backdrop, Rect: {Anchor: Stretch}, Image: {Color: "#00000000", BlocksTaps: true}}
      - {Name: Confirm, Rect: {Size: 100}, Button: {}}
      - {Name: Decoration, Rect: {Size: 100}, Image: {}}
  - {Name: Wide, Rect: {Anchor: Stretch}, Button: {}}
  - Name: Target
    Rect: {Size: 100}
    Canvas: {SortingOrder: 1000}
    Children:
      - {Name: Skill, Rect: {Anchor: Stretch}, Button: {}}
      - {Name: Cover, Active: false, Rect: {Anchor: Stretch}, Image: {BlocksTaps: true}}
)");
    // Target's 1000 does not count without an override, so Popup's 10 puts it in front. Decoration
    // lies over Confirm but does not block taps, so Confirm gets this one.
    EXPECT_EQ(run.Tap(kMiddle), "Confirm") << "a nested order counts only when it overrides";
    EXPECT_EQ(run.Tap(kAside), "") << "the backdrop swallows it";

    run.Find<Canvas>("Target").OverrideSorting = true;
    EXPECT_EQ(run.Tap(kMiddle), "Skill");
    run.Find("Cover").Owner().SetActive(true);
    EXPECT_EQ(run.Tap(kMiddle), "");
    EXPECT_EQ(Widgets::HitAt(kMiddle)->Name, "Cover");

    run.Find<Canvas>("Target").OverrideSorting = false;
    run.Find("Cover").Owner().SetActive(false);
    // A group that takes no taps lets them through with its whole content, the backdrop included.
    run.Find<CanvasGroup>("Popup").TakesTaps = false;
    EXPECT_EQ(run.Tap(kMiddle), "Skill") << "among equals the later one is in front";
    EXPECT_EQ(run.Tap(kAside), "Wide");

    run.Find<Button>("Skill").SetInteractable(false);
    EXPECT_EQ(run.Tap(kMiddle), "") << "a dimmed button hides what is behind it";
}

TEST(Taps, OfTwoEqualRootsTheNewerStaysInFront) {
    WidgetRun run;
    SceneObject& older = run.Show("{Name: Older, Canvas: {}, Button: {}}");
    run.Show("{Name: Newer, Canvas: {}, Button: {}}");
    // Being switched off and on must not bring the older root to the front.
    older.SetActive(false);
    older.SetActive(true);
    EXPECT_EQ(run.Tap(kMiddle), "Newer");
    older.GetComponent<Canvas>().SortingOrder = 1;
    EXPECT_EQ(run.Tap(kMiddle), "Older");
}

// Front is lost between press and release. Behind fills the screen and may lie under the release,
// but it was not pressed, so it must not be clicked either.
TEST(Taps, NothingIsClickedWhenTheButtonIsLostBeforeTheRelease) {
    const std::pair<const char*, void (*)(SceneObject&)> cases[] = {
        {"moved away",
         [](SceneObject& button) {
             button.SetPosition({kAside, 0});
         }},
        {"hidden", [](SceneObject& button) { button.SetActive(false); }},
        {"destroyed", [](SceneObject& button) { button.Destroy(); }},
        {"dimmed", [](SceneObject& button) { button.GetComponent<Button>().SetInteractable(false); }},
        {"closing", [](SceneObject& button) { button.AddComponent<CanvasGroup>().TakesTaps = false; }},
        {"scaled to nothing", [](SceneObject& button) { button.SetLocalScale({}); }},
    };
    for (const auto& [name, lose] : cases) {
        WidgetRun run;
        run.Show("{Canvas: {}, Button: {}, Name: Behind, Children: [{Name: Front, Rect: {Size: 100}, Button: {}}]}");
        run.Press(kMiddle);
        lose(run.Find("Front").Owner());
        // Destruction takes effect at a step, so one has to pass before the release.
        run.Step();
        EXPECT_EQ(run.Release(kMiddle), "") << name;
    }
}

TEST(Taps, OneThatPausesHoldsItsOwnFrame) {
    WidgetRun run;
    run.Show("{Canvas: {}, Button: {}}").GetComponent<Button>().Clicked.Add(&run, [] { Time::SetScale(0); });
    run.Tap(kMiddle);
    // The click stops time, and the frame that carried it must already have a delta of 0, not just
    // the next one.
    EXPECT_EQ(Time::Delta(), 0);
}

TEST(Slider, FollowsADragBeyondItsEndsAndReportsOnlyChanges) {
    WidgetRun run;
    run.Show("{Canvas: {}, Children: [{Use: templates/ui/slider.yaml, Slider: {Min: 10, Max: 20, Value: 10}}]}");
    auto& slider = run.Find<Slider>("Slider");
    std::vector<float> reported;
    slider.ValueChanged.Add(&run, [&](float value) { reported.push_back(value); });

    // The value is held at Min, where it already is, so nothing is reported.
    slider.SetValue(-5);
    run.Press(kMiddle);
    EXPECT_EQ(run.MiddleOf("Handle"), kMiddle);
    run.Move(kAside);
    // Both moves are past the end, so the value stays 20 and is reported once; after the release,
    // moves no longer count.
    run.Move(kAside + 10.0f);
    run.Release(kAside);
    run.Move(kMiddle);
    slider.Draggable = false;
    run.Tap(kMiddle);
    EXPECT_EQ(reported, (std::vector<float>{15, 20}));
}

TEST(ScrollView, TakesADragFromItsButtonsAndClipsTheirTaps) {
    WidgetRun run;
    run.Show(R"(
Canvas: {}
Children:
  - Name: View
    Rect: {Size: [400, 100]}
    ScrollView: {Content: Strip}
    Children:
      - Name: Strip
        Rect: {Anchor: Left}
        Layout: {FitWidth: true, FitHeight: true}
        Children:
          - {Name: First, Rect: {Size: [400, 100]}, Button: {}}
          - {Name: Second, Rect: {Size: [400, 100]}, Button: {}}
)");
    auto& view = run.Find<ScrollView>("View");
    // Second starts out with its middle at x 1040, while the view ends at 840.
    EXPECT_EQ(run.Tap(run.MiddleOf("Second")), "");

    run.Press(kMiddle);
    run.Move(kMiddle - Vec2{5, 0});
    EXPECT_EQ(run.Release(kMiddle), "First") << "a wobble is still a tap";

    const Vec2 dragged = kMiddle - Vec2{100, 30};
    run.Press(kMiddle);
    run.Move(dragged);
    // The strip is 800 wide in a view of 400, so a drag of 100 out of the 400 to scroll makes
    // 0.25. The 30 downwards are ignored, and the button loses its press to the drag.
    EXPECT_EQ(run.MiddleOf("First"), kMiddle - Vec2(100, 0));
    EXPECT_FLOAT_EQ(view.HorizontalPosition(), 0.25f);
    EXPECT_EQ(run.Release(dragged), "");
    run.Wait(2);
    EXPECT_FLOAT_EQ(view.HorizontalPosition(), 1) << "flung to the end";
    EXPECT_EQ(run.Tap(kMiddle), "Second");

    // Positions below 0 are held at 0, which brings First back to the middle.
    view.SetHorizontalPosition(-0.05f);
    EXPECT_EQ(run.MiddleOf("First"), kMiddle);
}

/// Presses, waits with the pointer down, drifts by so much, and lets go.
void Hold(WidgetRun& run, const Vec2& point, float seconds, const Vec2& drift = {}) {
    run.Press(point);
    run.Wait(seconds);
    run.Move(point + drift);
    run.Release(point + drift);
}

TEST(DebugConsole, OpensOnTwoStillHoldsOnABareSpotAndRunsTheOptionsItStillHas) {
    WidgetRun run;
    run.Show(R"(
Canvas: {}
Children:
  - {Name: Counter, Rect: {Anchor: TopLeft, Position: [16, -16], Size: [168, 48]}, Image: {}}
)");
    const Vec2 counter = run.MiddleOf("Counter");
    OptionContainer kept;
    OptionContainer removed;
    int money = 0;
    kept.AddOption({"Add money", "Default", 0, [&] { ++money; }});
    removed.AddOption({"Gone", "Default", 0, [] {}});
    DebugConsole::AddContainer(kept);
    DebugConsole::AddContainer(removed);
    DebugConsole::RemoveContainer(removed);

    // The gestures each break a condition: a bare spot, two holds, more than 1.8 seconds apiece, a
    // short gap, the same place or little movement.
    const std::pair<const char*, std::function<void()>> nearMisses[] = {
        {"quick taps on what is drawn",
         [&] {
             for (int tap = 0; tap < 12; ++tap) {
                 run.Tap(counter);
                 run.Wait(0.1f);
             }
         }},
        {"holds on what is drawn", [&] { Hold(run, counter, 2.5f), Hold(run, counter, 2.5f); }},
        {"one hold", [&] { Hold(run, kMiddle, 5.0f); }},
        {"holds too short", [&] { Hold(run, kMiddle, 1.8f), Hold(run, kMiddle, 1.8f); }},
        {"holds too far apart in time", [&] { Hold(run, kMiddle, 2.5f), run.Wait(1.5f), Hold(run, kMiddle, 2.5f); }},
        {"holds in two places",
         [&] {
             Hold(run, kMiddle, 2.5f), Hold(run, kMiddle + Vec2{60, 0}, 2.5f);
         }},
        {"holds that wander",
         [&] {
             // It is the first hold's drift that must spoil the pair: the second drifts only after
             // 2.5 seconds, later than a valid pair opens the console.
             Hold(run, kMiddle, 2.5f, {0, 40}), Hold(run, kMiddle, 2.5f, {40, 0});
         }},
    };
    for (const auto& [description, gesture] : nearMisses) {
        gesture();
        // A gap of 1.5 seconds already separates two holds, so this pause keeps the end of one
        // gesture from pairing with the start of the next.
        run.Wait(2.0f);
        EXPECT_FALSE(DebugConsole::IsOpen()) << description;
    }

    Hold(run, kMiddle, 2.5f);
    run.Press(kMiddle + Vec2{10, 0});
    // 2.1 seconds are long enough, and 10 pixels from the first spot are near enough.
    run.Wait(2.1f);
    EXPECT_TRUE(DebugConsole::IsOpen()) << "before the second hold ends";
    run.Release(kMiddle);
    ASSERT_TRUE(DebugConsole::IsOpen());
    const SceneObject& sheet = *Scenes::Roots().back();
    EXPECT_FALSE(sheet.FindChild("Gone"));
    run.Tap(sheet.FindChild("Add money")->Position());
    EXPECT_EQ(money, 1);

    Hold(run, kMiddle, 2.5f), Hold(run, kMiddle, 2.5f);
    EXPECT_TRUE(DebugConsole::IsOpen()) << "the sheet is no bare spot";
    const Vec2 margin = counter - Vec2{60, -10}; // beside the sheet, and over the counter, which its backdrop covers
    Hold(run, margin, 2.5f), Hold(run, margin, 2.5f);
    EXPECT_FALSE(DebugConsole::IsOpen());

    // F1 toggles: the first press opens the console and the second closes it.
    for (const bool isOpen : {true, false}) {
        Input::Get().SendKey(Key::F1, true);
        run.Step();
        Input::Get().SendKey(Key::F1, false);
        EXPECT_EQ(DebugConsole::IsOpen(), isOpen);
    }
    // Once closed, the console leaves nothing behind that catches taps.
    EXPECT_FALSE(Widgets::HitAt(kMiddle));
}

} // namespace
} // namespace Engine
