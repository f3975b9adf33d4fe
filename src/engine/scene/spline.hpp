#pragma once

#include "engine/core/words.hpp"
#include "engine/scene/scene_object.hpp"

#include <vector>

namespace Engine {

struct Knot {
    Vec3 Position;
    Vec3 TangentIn; ///< From the knot to the handle before it.
    Vec3 TangentOut;
    Quat Rotation;
};

/// Content writes a knot as its position.
void Parse(Words words, Knot& value);

/// Cubic curves through knots. Its parameter runs from 0 to 1 evenly with the distance, and is clamped to that range.
class Spline {
public:
    const std::vector<Knot>& Knots() const { return _knots; }
    void Add(const Knot& knot);
    void Clear();

    float Length() const;
    Vec3 PositionAt(float share) const;

    /// Unit length.
    Vec3 DirectionAt(float share) const;

    /// Gives the knots that content wrote smooth tangents, and turns each to face along the path.
    void OnLoaded();

private:
    static constexpr size_t kSamplesPerCurve = 24;

    /// A place as a curve's index plus the share of that curve.
    float PlaceAt(float share) const;
    Vec3 PositionAtPlace(float place) const;
    const std::vector<float>& Distances() const;

    std::vector<Knot> _knots;
    mutable std::vector<float> _distances; ///< From the start to each sample; measured when first needed.

    FIELDS(_knots)
};

/// A spline in the space of its object.
class SplinePath final : public Component {
public:
    Engine::Spline Spline;

    Vec3 WorldPositionAt(float share) const { return Owner().ToWorld(Spline.PositionAt(share)); }

    FIELDS(Spline)
};

} // namespace Engine
