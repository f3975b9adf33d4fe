/*
 * Rebuilds the spline on start from pairs of downward rays, cast at even steps in Z along the
 * centre line of the road collider's bounds. A step where either ray misses adds no knot, so the
 * spline can end up with fewer knots than `pointsCount`.
 */
#include "game/toolkit/generate_spline_with_raycast.hpp"

#include "engine/core/log.hpp"
#include "engine/core/text_format.hpp"
#include "engine/physics/physics.hpp"

#include <limits>

namespace Client {

void GenerateSplineWithRaycast::OnStart() {
    splinePath->Spline.Clear();
    const Bounds road = roadCollider->WorldBounds();
    if (pointsCount == 1) {
        Log::Error(FormatText("'{0}' needs at least two points to lay a path.", Owner().Name));
    } else {
        // There is one gap fewer than there are points, so the first and last rows fall on the two
        // ends of the bounds: 20 points over 95 units lie 5 apart. A single point would divide by
        // zero here.
        const float step = (road.Max.z - road.Min.z) / static_cast<float>(pointsCount - 1);
        for (int point = 0; point < pointsCount; ++point) {
            AddKnotBelow({road.Center().x, road.Max.y + rayHeight, road.Min.z + step * static_cast<float>(point)});
            Log::Info("Make Wow");
        }
    }
    Log::Info("Make");
}

void GenerateSplineWithRaycast::AddKnotBelow(const Vec3& point) const {
    constexpr float kEndless = std::numeric_limits<float>::infinity();
    constexpr float kTangentLength = 0.5f;
    const Vec3 toEdge = kRight * (roadWidth / 2.0f);
    const std::optional<RayHit> left = Physics::Raycast({point - toEdge, -kUp}, kEndless);
    const std::optional<RayHit> right = Physics::Raycast({point + toEdge, -kUp}, kEndless);
    if (left && right) {
        const Vec3 across = Direction(left->Point, right->Point);
        // The knot lies midway between the hits in height as well, so edges at 0 and 1 put it at
        // 0.5.
        splinePath->Spline.Add({.Position = (left->Point + right->Point) / 2.0f,
                                .TangentIn = across * kTangentLength,
                                .TangentOut = across * -kTangentLength,
                                .Rotation = LookRotation(across, glm::cross(across, kForward))});
    }
}

} // namespace Client
