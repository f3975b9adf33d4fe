/*
 * Computes the value for a level in steps: the level becomes a share of `maxLevel`, the growth
 * type bends that share, the clamped result is spread between the two limits, and rounding comes
 * last. A custom type takes its value from a list instead and shares only the rounding.
 */
#include "game/data/balance_curve.hpp"

#include "game/utility/collections.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Client {

float BalanceCurve::GetValueByLevel(int level) const {
    const float value = CalculateValue(level);
    return isRounding ? RoundToMultiple(value, roundingMultiple) : value;
}

float BalanceCurve::ShareOfRange(float shareOfLevels) const {
    switch (growthType) {
    case GrowthType::Linear: return shareOfLevels;
    case GrowthType::Exponential: return shareOfLevels * shareOfLevels;
    // Runs from log10(1) = 0 to log10(10) = 1 and rises fastest at first: half the levels give
    // log10(5.5), about 0.74 of the range, where the exponential type gives 0.25.
    case GrowthType::Logarithmic: return std::log10(9.0f * shareOfLevels + 1.0f);
    default: return curve.Evaluate(shareOfLevels);
    }
}

float BalanceCurve::CalculateValue(int level) const {
    if (growthType == GrowthType::Custom) {
        // Levels past the end repeat the last value; a negative level makes `at` throw.
        return customValues.empty() ? minValue : customValues.at(std::min(level, Utility::LastIndex(customValues)));
    }
    // The clamp holds levels above `maxLevel` at `maxValue`. Linear growth from 0 to 100 over 20
    // levels gives 25 at level 5.
    return minValue +
           (maxValue - minValue) * Clamp01(ShareOfRange(static_cast<float>(level) / static_cast<float>(maxLevel)));
}

float BalanceCurve::RoundToMultiple(float value, int multiple) {
    // With a multiple of 5, 12.5 is 2.5 multiples and becomes 10, while 17.5 is 3.5 multiples and
    // becomes 20.
    return std::nearbyint(value / static_cast<float>(multiple)) * static_cast<float>(multiple);
}

void BalanceCurve::CopyCurveToCustomValues() {
    // Emptied first, so a custom curve reads the list as it grows: its first value is `minValue`, and every later
    // one repeats the last value written.
    customValues.clear();
    for (int level = 0; level <= maxLevel; ++level) {
        const float value = GetValueByLevel(level);
        customValues.push_back(isRounding ? std::nearbyint(value) : value);
    }
}

std::vector<float> BalanceCurve::GetValuesForLevels() const {
    std::vector<float> values;
    values.reserve(maxLevel);
    // Stops before `maxLevel`, unlike `CopyCurveToCustomValues`: a maximum of 20 gives the values
    // of levels 0 to 19.
    for (int level = 0; level < maxLevel; ++level) {
        values.push_back(GetValueByLevel(level));
    }
    return values;
}

void BalanceCurve::SetCurve(const Curve& newCurve) {
    if (growthType != GrowthType::Custom) {
        curve = newCurve;
    }
}

void BalanceCurve::OnLoaded() const {
    // Both are divisors, in `CalculateValue` and `RoundToMultiple`, so a 0 would turn values into
    // infinity or NaN.
    if (maxLevel < 1 || roundingMultiple < 1) {
        throw std::invalid_argument("MaxLevel and RoundingMultiple must be at least 1");
    }
}

} // namespace Client
