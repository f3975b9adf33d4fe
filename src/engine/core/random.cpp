/*
 * Draws numbers and points from one 64-bit state that each draw steps forward, so the number and
 * order of calls decide all later results.
 */
#include "engine/core/random.hpp"

#include <cmath>

namespace Engine {

uint64_t RandomStream::NextBits() { // SplitMix64
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomStream::Value() {
    constexpr uint32_t kLargest = (1 << 24) - 1; // As many bits as a float holds exactly.
    return static_cast<float>(NextBits() & kLargest) / kLargest;
}

int RandomStream::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Counted in 64 bits because the distance can exceed an int: -2000000000 to 2000000000 gives
    // 4000000000.
    const auto count = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(NextBits() % count));
}

Vec3 RandomStream::OnUnitSphere() {
    // Bands of equal height on a sphere have equal area, so an even height spreads the points
    // evenly.
    const float height = Range(-1.0f, 1.0f);
    const float turn = Range(0.0f, glm::two_pi<float>());
    const float radius = std::sqrt(1.0f - height * height);
    return {radius * std::cos(turn), height, radius * std::sin(turn)};
}

Vec2 RandomStream::InsideUnitCircle() {
    // Without the root, points would crowd the centre: half the radius holds only a quarter of the
    // area.
    const float radius = std::sqrt(Value());
    const float turn = Range(0.0f, glm::two_pi<float>());
    return {radius * std::cos(turn), radius * std::sin(turn)};
}

} // namespace Engine
