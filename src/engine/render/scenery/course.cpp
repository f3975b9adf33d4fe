/*
 * Answers questions about a spline in distances rather than shares. Positions are sampled once,
 * along the spline and both overruns, and nearness is later judged by those samples alone.
 */
#include "engine/render/scenery/course.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {

Course::Course(const Spline& spline) : _spline(spline) {
    constexpr float kSampleStep = 6.0f;
    for (float distance = -kOverrun; distance < Length() + kOverrun; distance += kSampleStep) {
        _samples.push_back(At(distance).Position);
    }
}

Station Course::At(float distance) const {
    const float share = Clamp01(distance / Length());
    const Vec3 forward = _spline.DirectionAt(share);
    // On a course of length 100, distance 110 gives share 1 and the remaining 10 are walked
    // straight ahead. Between the ends nothing remains.
    return {_spline.PositionAt(share) + forward * (distance - share * Length()), forward};
}

float Course::DistanceTo(const Vec3& point) const {
    float nearest = INFINITY;
    for (const Vec3& sample : _samples) {
        nearest = std::min(nearest, glm::dot(point - sample, point - sample));
    }
    return std::sqrt(nearest);
}

std::vector<Vec2> Course::Stretches(const std::vector<Vec2>& shares) const {
    std::vector<Vec2> stretches;
    for (const Vec2& range : shares.empty() ? std::vector{Vec2{0.0f, 1.0f}} : shares) {
        // A range that touches an end takes in its overrun: {0, 0.5} of length 100 becomes {-140,
        // 50}.
        stretches.emplace_back(range.x > 0.0f ? range.x * Length() : -kOverrun,
                               range.y < 1.0f ? range.y * Length() : Length() + kOverrun);
    }
    return stretches;
}

} // namespace Engine
