/*
 * Evaluates a path of cubic Bézier curves at an even pace. A share of the length is looked up in a
 * table of sampled distances, which gives a place, meaning curve index plus fraction, and the
 * curve is evaluated there. The table is built on first use, and an empty one means unmeasured, so
 * whatever changes the knots must clear it.
 */
#include "engine/scene/spline.hpp"

#include <algorithm>

namespace Engine {

void Parse(Words words, Knot& value) {
    Parse(words, value.Position);
}

void Spline::Add(const Knot& knot) {
    _knots.push_back(knot);
    _distances.clear();
}

void Spline::Clear() {
    _knots.clear();
    _distances.clear();
}

void Spline::OnLoaded() {
    for (size_t index = 0; index < _knots.size(); ++index) {
        Knot& knot = _knots[index];
        const Vec3 before = _knots[index > 0 ? index - 1 : index].Position;
        const Vec3 after = _knots[std::min(index + 1, _knots.size() - 1)].Position;
        const Vec3 heading = Normalized(Direction(before, knot.Position) + Direction(knot.Position, after));
        // Handles reach a third of the way to each neighbour: distances of 3 and 6 give lengths 1
        // and 2. An end knot stands in for its missing neighbour, so its outward handle has no
        // length.
        knot.TangentIn = -heading * glm::distance(before, knot.Position) / 3.0f;
        knot.TangentOut = heading * glm::distance(knot.Position, after) / 3.0f;
        knot.Rotation = LookRotation(heading);
    }
    _distances.clear();
}

Vec3 Spline::PositionAtPlace(float place) const {
    if (_knots.size() < 2) {
        return _knots.empty() ? Vec3{} : _knots.front().Position;
    }
    // The last knot belongs to the curve before it: with three knots, place 2 is curve 1 at t = 1.
    const size_t curve = std::min(static_cast<size_t>(place), _knots.size() - 2);
    const Knot& from = _knots[curve];
    const Knot& to = _knots[curve + 1];
    const float t = place - static_cast<float>(curve);
    const float u = 1.0f - t;
    return u * u * u * from.Position + 3.0f * u * u * t * (from.Position + from.TangentOut) +
           3.0f * u * t * t * (to.Position + to.TangentIn) + t * t * t * to.Position;
}

const std::vector<float>& Spline::Distances() const {
    if (_distances.empty()) {
        _distances.push_back(0.0f);
        Vec3 previous = PositionAtPlace(0.0f);
        // Written as a sum so that no unsigned subtraction wraps with zero knots. Two knots give
        // 25 entries, fewer give just the 0.
        for (size_t sample = 1; sample + kSamplesPerCurve <= _knots.size() * kSamplesPerCurve; ++sample) {
            const Vec3 point = PositionAtPlace(static_cast<float>(sample) / kSamplesPerCurve);
            _distances.push_back(_distances.back() + glm::distance(previous, point));
            previous = point;
        }
    }
    return _distances;
}

float Spline::Length() const {
    return Distances().back();
}

float Spline::PlaceAt(float share) const {
    const std::vector<float>& distances = Distances();
    const float distance = Clamp01(share) * distances.back();
    // The first entry is 0, so `previous` exists, and `next` is strictly greater, so the division
    // is never by zero. With distances 0, 1, 3 a distance of 2 lies at sample 1.5, which is place
    // 0.0625.
    const auto next = std::ranges::upper_bound(distances, distance);
    const auto previous = next - 1;
    const float between = next == distances.end() ? 0.0f : (distance - *previous) / (*next - *previous);
    return (static_cast<float>(previous - distances.begin()) + between) / kSamplesPerCurve;
}

Vec3 Spline::PositionAt(float share) const {
    return PositionAtPlace(PlaceAt(share));
}

Vec3 Spline::DirectionAt(float share) const {
    constexpr float kReach = 0.01f;
    const float place = PlaceAt(share);
    // Only the lower end is clamped, as a negative place has no curve index; past the last knot
    // the final curve simply runs on.
    return Direction(PositionAtPlace(std::max(place - kReach, 0.0f)), PositionAtPlace(place + kReach));
}

} // namespace Engine
