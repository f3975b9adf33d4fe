/*
 * Checks how text is split into letters and lines, and how a label fits, places and reveals it.
 * The layout tests drive TextLayout directly, reading a text and then breaking it at a width in
 * multiples of the font size. The label tests show a widget from YAML and ask it for its shown
 * size, text area or letter count.
 */
#include "engine/widgets/label.hpp"

#include "widget_run.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace Engine {
namespace {

using Testing::WidgetRun;

// A sprite counts as one letter and tags as none, a lone < is plain text, and the broken bytes
// give four letters: D0, the space, the stray 80 and the cut-off E2 80. At width 0 the four words
// get a line each.
TEST(TextLayout, CountsLettersAndLines) {
    const struct {
        std::string_view Text;
        float Width;
        size_t Letters;
        size_t Lines;
    } cases[] = {
        {"", 1, 0, 1},
        {"<color=red><b>5</b></color><sprite=0></color>", 9, 2, 1},
        {"1 < 2", 9, 5, 1},
        {"Привет — ×2", 9, 11, 1},
        {"\xD0 \x80\xE2\x80", 9, 4, 1},
        {"one\n\ntwo", 9, 8, 3},
        {"road road road road", 5, 19, 2},
        {"road road road road", 0, 19, 4},
    };
    const WidgetRun run;
    for (const auto& [text, width, letters, lines] : cases) {
        TextLayout layout;
        layout.Read(text, true);
        layout.Break(width);
        EXPECT_EQ(layout.Letters().size(), letters) << text;
        EXPECT_EQ(layout.LineWidths().size(), lines) << text;
    }
}

// Two lines at size 24 take 24 + 28.8 = 52.8 of the height of 60, so wrapping helps there; at 40
// they would take 88. Shrinking helps only if the smallest size is small enough: 12 is, 24 is not.
TEST(Label, IsClippedOnlyWhenWrappingAndShrinkingDoNotHelp) {
    const std::pair<std::string, bool> cases[] = {
        {"FontSize: 12", false},
        {"FontSize: 24", true},
        {"FontSize: 24, Wrap: true", false},
        {"FontSize: 40, Wrap: true", true},
        {"FontSize: 40, MinFontSize: 12", false},
        {"FontSize: 40, MinFontSize: 24", true},
    };
    WidgetRun run;
    for (const auto& [fields, isClipped] : cases) {
        const SceneObject& object =
            run.Show("{Rect: {Size: [150, 60]}, Label: {Text: Zombies ahead now, " + fields + "}}");
        EXPECT_EQ(object.GetComponent<Label>().IsClipped(), isClipped) << fields;
    }
}

TEST(Label, ThatFitsItsScaleStaysInsideWhileGrownButNotBelowItsSmallestSize) {
    constexpr float kWidth = 150.0f;
    constexpr float kSmallest = 12.0f;
    const struct {
        std::string_view Text;
        float Scale;
        bool FitsScaled;
        bool IsInside;
    } cases[] = {
        {"Zombies ahead", 1.5f, true, true},
        {"Zombies ahead", 1.5f, false, false},
        {"Zombies ahead", 0.0f, true, true},
        {"Zombies ahead, turn back now", 1.5f, true, false},
    };
    WidgetRun run;
    for (const auto& [text, scale, fitsScaled, isInside] : cases) {
        SCOPED_TRACE(fmt::format("\"{}\" at {}{}", text, scale, fitsScaled ? ", fitted" : ""));
        SceneObject& object = run.Show("{Rect: {Size: [150, 60]}, Label: {FontSize: 24, MinFontSize: 12}}");
        auto& label = object.GetComponent<Label>();
        label.FitsScaled = fitsScaled;
        label.SetText(text);
        object.SetLocalScale(Vec3{scale});
        const float drawnEm = label.ShownFontSize() * scale;
        EXPECT_EQ(label.TextArea().Size().x * scale <= kWidth, isInside) << label.TextArea().Size().x * scale;
        // An unfitted label that grows past the 150 does not count as clipped; a fitted one does,
        // once its smallest size keeps it from shrinking further.
        EXPECT_EQ(label.IsClipped(), fitsScaled && !isInside);
        // At scale 1.5 the shown size may go down to 8, which is drawn as 12; at scale 0 the drawn
        // size is 0 whatever the label picks.
        if (fitsScaled && scale > 0.0f) {
            EXPECT_GE(drawnEm, kSmallest - 0.01f);
        }
    }
    // A short text has room for the whole pulse.
    SceneObject& word = run.Show("{Rect: {Size: [150, 60]}, Label: {Text: Go, FontSize: 24, FitsScaled: true}}");
    word.SetLocalScale(Vec3{1.5f});
    EXPECT_EQ(word.GetComponent<Label>().ShownFontSize(), 24.0f);
}

TEST(Label, TellsWhereItsLinesAreWithinItsRectangle) {
    WidgetRun run;
    TextLayout word;
    word.Read("Ride", true);
    word.Break(std::numeric_limits<float>::infinity());
    // The layout measures in font sizes, so 20 turns its width into that of the labels below.
    const float w = word.Size().x * 20;

    // The rectangle is 200 by 100 around the object's origin; a line is 20 high.
    const struct {
        std::string Fields;
        // y points up, and a second line adds 24, so two lines on the bottom edge run from -50 to
        // -6.
        Rect Text;
    } cases[] = {
        {"Text: Ride, Align: Left", {{-100, -10}, {-100 + w, 10}}},
        {"Text: Ride, Align: TopRight", {{100 - w, 30}, {100, 50}}},
        {"Text: Ride, Align: Bottom", {{-w / 2, -50}, {w / 2, -30}}},
        {"Text: \"Ride\\nRide\", Align: BottomLeft", {{-100, -50}, {-100 + w, -6}}},
    };
    for (const auto& [fields, text] : cases) {
        const auto& label =
            run.Show("{Rect: {Size: [200, 100]}, Label: {FontSize: 20, " + fields + "}}").GetComponent<Label>();
        const Rect place = label.TextArea();
        EXPECT_NEAR(place.Min.x, text.Min.x, 0.01f) << fields;
        EXPECT_NEAR(place.Min.y, text.Min.y, 0.01f) << fields;
        EXPECT_NEAR(place.Max.x, text.Max.x, 0.01f) << fields;
        EXPECT_NEAR(place.Max.y, text.Max.y, 0.01f) << fields;
    }
}

TEST(Label, TypesLettersNotTagsUntilANewTextIsSet) {
    WidgetRun run;
    auto& label = run.Show("{Rect: {Size: 500}, Label: {}}").GetComponent<Label>();
    TypeOn(label, "<color=#FFB02E>Drive</color> on!!", 1);
    EXPECT_EQ(label.ShownLetters(), 0U);
    // Without its tags the text has 10 letters, typed within a second, so 0.55 seconds show 5.
    run.Wait(0.55f);
    EXPECT_EQ(label.ShownLetters(), 5U);

    // A new text ends the typing; otherwise its letters would still be held back.
    label.SetText("Skipped");
    run.Step();
    EXPECT_EQ(label.ShownLetters(), 7U);
}

} // namespace
} // namespace Engine
