/*
 * Checks the helpers that shorten amounts, read them back, print times, shuffle lists and do small
 * sums, mostly with tables of input and expected result that include the limits, infinities and
 * NaN.
 */
#include "game/utility/collections.hpp"
#include "game/utility/formatting.hpp"
#include "game/utility/numbers.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>

namespace Testing {
namespace {

using namespace Client;

TEST(Utility, AmountsAreShortenedToThreeDigits) {
    // The decimals are chosen before rounding: 9999 is 9.999 thousand, still below ten, so it
    // keeps two and prints 10.00k. The suffixes end with nn, so 1e69 and above give an empty text,
    // as NaN and the infinities do.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},           {999, "999"},         {999.6, "1,000"},  {1000, "1.00k"},    {1499, "1.50k"},
        {9999, "10.00k"},   {12345, "12.3k"},     {99999, "100.0k"}, {123456, "123k"},   {999'499, "999k"},
        {999'500, "1.00M"}, {1'234'567, "1.23M"}, {1e15, "1.00Qa"},  {9.99e68, "999nn"}, {1e69, ""},
        {1e300, ""},        {-5000, "-5,000"},    {INFINITY, ""},    {-INFINITY, ""},    {NAN, ""}};
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(Utility::Format(amount), text) << amount;
        if (*text != '\0') {
            // Three digits are within half a percent.
            EXPECT_NEAR(Utility::ReadFormatted(text).value_or(NAN), amount, std::abs(amount) * 0.005) << text;
        }
    }
    EXPECT_EQ(Utility::Format(2.5, "N1"), "2.5");
    EXPECT_EQ(Utility::Format(2.5, "N1", 1000, 1000, true), "3");
    EXPECT_EQ(Utility::Format(0, "N1", 1000, 1000, true), "0.0");
    EXPECT_EQ(Utility::Format(123'456, "N2", 1000, 1000, false, false), "123.46k");
}

TEST(Utility, OnlyNumbersAreReadBack) {
    // A number too large for a double is read as the largest one, with its sign, and not as
    // infinity. That also holds when only the suffix takes it over, as in 1.00e308k.
    constexpr double kLargest = std::numeric_limits<double>::max();
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"0", 0},
        {"1234567", 1'234'567},
        {"12,345", 12'345},
        {"-5,000", -5000},
        {"2.5", 2.5},
        {"999nn", 999e66},
        {"1.80e308", kLargest},
        {"-1.80e308", -kLargest},
        {"1e-400", 0},
        {"1.00e308k", kLargest},
        {"", std::nullopt},
        {"k", std::nullopt},
        {"12 zombies", std::nullopt},
        {"1.5x", std::nullopt},
        {"Boss: 12", std::nullopt},
    };
    for (const auto& [text, amount] : cases) {
        EXPECT_EQ(Utility::ReadFormatted(text), amount) << text;
    }
}

TEST(Utility, TimesShowHoursOnlyFromTheFirst) {
    // Part seconds are cut off, and negative times and NaN count as zero. Infinity stops at
    // 2147483647 seconds, the largest 32-bit integer, which is 596523:14:07.
    const std::pair<float, const char*> cases[] = {{0, "00:00"},      {59.9f, "00:59"},  {3599, "59:59"},
                                                   {3600, "1:00:00"}, {5025, "1:23:45"}, {90000, "25:00:00"},
                                                   {-3, "00:00"},     {NAN, "00:00"},    {INFINITY, "596523:14:07"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(Utility::ConvertToTime(seconds), text) << seconds;
    }
}

TEST(Utility, EveryOrderIsShuffledEquallyOften) {
    const Random dice{1};
    std::map<std::vector<int>, int> counts;
    for (int round = 0; round < 6000; ++round) {
        ++counts[Utility::GetShuffleList<int>({1, 2, 3})];
    }
    EXPECT_EQ(counts.size(), 6u);
    for (const auto& [order, count] : counts) {
        // Each count has a standard deviation of sqrt(6000 * 1/6 * 5/6), about 29, so 90 allows
        // roughly three of them.
        EXPECT_NEAR(count, 1000, 90);
    }
}

TEST(Utility, SmallSumsComeOutAsPromised) {
    EXPECT_EQ(Utility::RoundToX(1250, 2), 1200);
    EXPECT_EQ(Utility::RoundToX(12.75, 2), 12.75);
    // Cutting goes towards zero; rounding down would give -1.6.
    EXPECT_EQ(Utility::Truncate2(-1.59, 1), -1.5);
    EXPECT_EQ(Utility::Fib(90), 2'880'067'194'370'816'120);
    // 20! is the last factorial that fits a signed 64-bit integer.
    EXPECT_EQ(Utility::Fac(20), 2'432'902'008'176'640'000);
    EXPECT_EQ(Utility::ToLayer({1u << 8}), 8);
    // The first run of digits counts: the minus is ignored, the leading zero does not make it
    // octal, and the 30 is not added on.
    EXPECT_EQ(Utility::GetNumberFromString("Level -012 of 30"), 12);
    EXPECT_ANY_THROW(Utility::GetNumberFromString("none"));
}

} // namespace
} // namespace Testing
