/*
 * Stateless number helpers. The two decimal ones scale by a power of ten, cut or round there, and
 * scale back.
 */
#include "game/utility/numbers.hpp"

#include <algorithm>
#include <bit>
#include <utility>

namespace Client::Utility {

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

bool ApproximatelyQuaternions(const Quat& quatA, const Quat& value, float acceptableRange) {
    // The absolute value makes q and -q count as equal, since both describe the same rotation;
    // this holds for unit quaternions.
    return 1.0f - std::abs(glm::dot(quatA, value)) < acceptableRange;
}

int ToLayer(LayerMask layerMask) {
    // For layer 5 the mask is 32, whose bit width is 6, so the index is 5; an empty mask gives -1.
    return static_cast<int>(std::bit_width(layerMask.Bits)) - 1;
}

double Truncate2(double value, int digits) {
    const double factor = std::pow(10.0, digits);
    return static_cast<float>(std::trunc(value * factor) / factor);
}

double RoundToX(double num, int digits) {
    const int wholeDigits = TruncateToInt(std::floor(std::log10(num) + 1.0));
    if (digits >= wholeDigits) {
        return num;
    }
    // With 12345 and 2 digits, wholeDigits is 5, the unit is 1000 and the result 12000.
    const double unit = std::pow(10.0f, static_cast<float>(wholeDigits - digits));
    return unit * std::nearbyint(num / unit);
}

// These two count without a sign, so that a result too large for the type wraps around.

int64_t Fib(int n) {
    uint64_t current = 0;
    for (uint64_t next = 1; n > 0; --n) {
        current = std::exchange(next, current + next);
    }
    return static_cast<int64_t>(current);
}

int64_t Fac(int64_t x) {
    uint64_t product = 1;
    for (; x > 1; --x) {
        product *= static_cast<uint64_t>(x);
    }
    return static_cast<int64_t>(product);
}

} // namespace Client::Utility
