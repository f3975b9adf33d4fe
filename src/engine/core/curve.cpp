/*
 * Evaluates curves and gradients by finding the two keys around a time and blending between them.
 * `SpanAt` needs at least one key, so both `Evaluate` methods answer for an empty list first.
 */
#include "engine/core/curve.hpp"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

template <class Key>
struct Span {
    // These refer into the caller's key list, so a span must not outlive it.
    const Key& From;
    const Key& To;
    float Share;
};

template <class Key, class TimeOf>
Span<Key> SpanAt(const std::vector<Key>& keys, float time, TimeOf timeOf) {
    // Finds the first key strictly later than `time`, so the divisor below is never zero, even
    // where two keys share a time. Keys at 1 and 3 give time 1.5 a share of 0.25.
    const auto next = std::ranges::upper_bound(keys, time, {}, timeOf);
    if (next == keys.begin() || next == keys.end()) {
        const Key& end = next == keys.begin() ? keys.front() : keys.back();
        return {end, end, 0.0f};
    }
    const Key& previous = *(next - 1);
    return {previous, *next, (time - timeOf(previous)) / (timeOf(*next) - timeOf(previous))};
}

} // namespace

float Curve::Evaluate(float time) const {
    if (Keys.empty()) {
        return 0.0f;
    }
    const auto span = SpanAt(Keys, time, [](const Vec2& key) { return key.x; });
    return glm::mix(span.From.y, span.To.y, span.Share);
}

Color Gradient::Evaluate(float time) const {
    if (Keys.empty()) {
        return {};
    }
    const auto span = SpanAt(Keys, time, [](const GradientKey& key) { return key.Time; });
    return Mix(span.From.Value, span.To.Value, span.Share);
}

void Parse(Words words, GradientKey& value) {
    if (words.size() < 2) {
        throw std::invalid_argument(R"(expected [time, "#RRGGBB"])");
    }
    value.Time = ParseFloat(words[0]);
    Parse(words.subspan(1), value.Value);
}

} // namespace Engine
