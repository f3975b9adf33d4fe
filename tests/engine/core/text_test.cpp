/*
 * Formats values and strips markup from tables of cases, comparing each result with the exact text
 * expected.
 */
#include "engine/core/markup.hpp"
#include "engine/core/text_format.hpp"

#include <gmock/gmock.h>

#include <limits>

namespace Testing {
namespace {

using namespace Engine;

// Gas follows Diesel = 5 and so is 6; the value 2 has no name and is written as a number.
NAMED_ENUM(Fuel, Petrol, Diesel = 5, Gas);

TEST(TextFormat, WritesNumbersAsTheirPatternSays) {
    struct Case {
        const char* Format;
        FormatArgument Value;
        const char* Text;
    };
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. The double 2.675 lies just below
    // that decimal, yet must give 2.68. A result of zero carries no minus sign. Index 1 has no
    // argument in the last row, so it stays as written.
    const Case cases[] = {
        {"{0}", 0.1f, "0.1"},
        {"{0}", 1e15, "1000000000000000"},
        {"{0}", -7, "-7"},
        {"{0:0}", 2.5, "3"},
        {"{0:0}", -2.5, "-3"},
        {"{0:0}", -0.4, "0"},
        {"{0:0.00}", 2.675, "2.68"},
        {"{0:0.0}", 9.96f, "10.0"},
        {"{0: 0.0}%", 75, " 75.0%"},
        {"{0:00}", 5, "05"},
        {"{0:N0}", 999.5, "1,000"},
        {"{0:N2}", -123456.789, "-123,456.79"},
        {"{0:N0}", std::numeric_limits<double>::infinity(), "inf"},
        {"{0}", Fuel::Gas, "Gas"},
        {"{0}", Fuel{6}, "Gas"},
        {"{0}", Fuel{2}, "2"},
        {"{1} {x} {} {{0}} {0", "{0}", "{1} {x} {} {{0}} {0"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(FormatText(test.Format, test.Value), test.Text) << test.Format;
    }
}

TEST(TextFormat, UsesTheMarksOfTheCulture) {
    const Culture german{{.Decimal = ",", .Group = "."}};
    EXPECT_EQ(FormatText("{1:N1} / {0}", 0.5, 1234567.25), "1.234.567,3 / 0,5");
}

TEST(Markup, TagsAreDroppedAndOtherAngleBracketsKept) {
    const std::pair<const char*, const char*> cases[] = {
        {"<color=#ef3143>4</color>/5<sprite=0>", "4/5"},
        {"<COLOR=PURPLE><B>LOUD</B></COLOR>", "LOUD"},
        {"<color=warning>odd</color>", "odd"},
        {"1 < 2 <b>> 0 <i> <> <", "1 < 2 > 0 <i> <> <"},
    };
    for (const auto& [rich, plain] : cases) {
        EXPECT_EQ(WithoutMarkup(rich), plain);
    }
    std::string_view text = "<color=#FF000000><sprite=12>";
    // The call cuts the token it has read off the front of text, which is why the same call on the
    // next line yields the sprite.
    EXPECT_EQ(TakeMarkupToken(text).Tint, (Color{1, 0, 0, 0}));
    EXPECT_EQ(TakeMarkupToken(text).SpriteIndex, 12);
}

} // namespace
} // namespace Testing
