#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/layers.hpp"
#include "game/utility/namespaces.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Client::FloatExtensions {

/// Neither of these clamps.
inline float Remap01(float value, float from, float to) {
    return (value - from) / (to - from);
}

inline float Remap(float value, float from1, float to1, float from2, float to2) {
    return Remap01(value, from1, to1) * (to2 - from2) + from2;
}

inline bool ApproximatelyEqual(float a, float b, float epsilon = std::numeric_limits<float>::denorm_min()) {
    return std::abs(a - b) <= epsilon;
}

} // namespace Client::FloatExtensions

namespace Client::Utility {

/// Cuts off the decimals, and stops at the ends of the range instead of overflowing. NaN gives 0.
int TruncateToInt(double value);

bool ApproximatelyQuaternions(const Quat& quatA, const Quat& value, float acceptableRange);

/// The index of the layer that a mask of one layer holds.
int ToLayer(LayerMask layerMask);

/// Keeps `digits` decimals and cuts off the rest.
double Truncate2(double value, int digits);

/// Keeps `digits` significant digits of a positive number's whole part.
double RoundToX(double num, int digits);

int64_t Fib(int n);
int64_t Fac(int64_t x);

} // namespace Client::Utility
