#pragma once

#include "engine/scene/spline.hpp"

#include <vector>

namespace Engine {

/// A place on a course, and the way it heads there.
struct Station {
    Vec3 Position;
    Vec3 Forward;

    /// Positive is to the right.
    Vec3 Beside(float offset) const { return Position + glm::cross(kUp, Forward) * offset; }
};

/// A flat spline that is measured in distances from its start, and runs straight on beyond both its ends.
class Course {
public:
    /// How far scenery continues before the start and after the end: farther than anyone sees through the fog.
    static constexpr float kOverrun = 140.0f;

    /// The spline must outlast it.
    explicit Course(const Spline& spline);

    float Length() const { return _spline.Length(); }
    Station At(float distance) const;

    /// From a point to the nearest part of the course.
    float DistanceTo(const Vec3& point) const;

    /// The distances `[from, to]` of some ranges of shares. No ranges stand for the whole course with its overruns.
    std::vector<Vec2> Stretches(const std::vector<Vec2>& shares) const;

private:
    const Spline& _spline;
    std::vector<Vec3> _samples;
};

} // namespace Engine
