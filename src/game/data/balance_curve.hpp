#pragma once

#include "engine/core/curve.hpp"
#include "engine/core/named_enum.hpp"
#include "game/utility/namespaces.hpp"

#include <vector>

namespace Client {

NAMED_ENUM(GrowthType, Linear, Exponential, Logarithmic, Custom);

/// Turns an upgrade's level into a number: from `minValue` at level 0 to `maxValue` at `maxLevel`, or from a list.
class BalanceCurve {
public:
    std::vector<float> customValues;

    float MaxValue() const { return maxValue; }
    float MinValue() const { return minValue; }
    int MaxLevel() const { return maxLevel; }

    float GetValueByLevel(int level) const;

    /// Before rounding.
    float CalculateValue(int level) const;

    /// An exact half goes to the even multiple.
    static float RoundToMultiple(float value, int multiple);

    // Aids for tuning; the game does not call them.
    float UpdateCurrentValue() { return currentValue = GetValueByLevel(testLevel); }
    void CopyCurveToCustomValues();
    std::vector<float> GetValuesForLevels() const;
    void SetRoundingMultiple(int multiple) { roundingMultiple = multiple < 2 ? 1 : multiple; }
    void SetCurve(const Curve& newCurve);

    void OnLoaded() const;

private:
    float ShareOfRange(float shareOfLevels) const;

    GrowthType growthType = GrowthType::Linear;
    float maxValue = 100.0f;
    float minValue = 0.0f;
    bool isRounding = true;
    int roundingMultiple = 1;
    int maxLevel = 20;
    Curve curve = Curve::Linear({0.0f, 0.0f}, {1.0f, 1.0f});
    int testLevel = 0;
    float currentValue = 0.0f;

    FIELDS(growthType, maxValue, minValue, isRounding, roundingMultiple, maxLevel, customValues, testLevel)
};

} // namespace Client
