/*
 * Answers geometric questions about a volume: its bounds, its closest point and where a ray enters
 * it. ClosestPoint and Cast move the question into the volume's frame, where the core is aligned
 * with the axes, and turn the answer back. Ray distances count in lengths of the ray's direction,
 * and a ray that starts inside gives no entry.
 */
#include "engine/physics/volume.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

using Entry = Volume::Entry;

constexpr float kNever = std::numeric_limits<float>::infinity();

std::optional<Entry> CastAtBox(const Bounds& box, const Ray& ray) {
    // Starting below zero makes a box around or behind the origin end with a negative distance,
    // which the last line rejects.
    Entry entry{-1.0f, {}};
    float exit = kNever;
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.Origin[axis];
        const float direction = ray.Direction[axis];
        // A ray parallel to these two faces never crosses them: it misses if it starts outside
        // them, and otherwise the axis sets no limit.
        if (direction == 0.0f) {
            if (origin < box.Min[axis] || origin > box.Max[axis]) {
                return std::nullopt;
            }
            continue;
        }
        const float toMin = (box.Min[axis] - origin) / direction;
        const float toMax = (box.Max[axis] - origin) / direction;
        // The ray is inside once it has passed the last of the near faces, so the latest one gives
        // distance and normal. From x = -3 along +x, a box from -1 to 1 has entry 2, exit 4 and
        // normal -x.
        if (std::min(toMin, toMax) > entry.Distance) {
            entry = {std::min(toMin, toMax), {}};
            entry.Normal[axis] = direction > 0.0f ? -1.0f : 1.0f;
        }
        exit = std::min(exit, std::max(toMin, toMax));
    }
    return entry.Distance >= 0.0f && entry.Distance <= exit ? std::optional{entry} : std::nullopt;
}

/// How many times `direction` fits between `offset` and the first point that is `radius` from zero.
float DistanceToRadius(const Vec3& offset, const Vec3& direction, float radius) {
    const float square = glm::dot(direction, direction);
    const float approach = -glm::dot(offset, direction);
    const float discriminant = approach * approach - square * (glm::dot(offset, offset) - radius * radius);
    // No length, no crossing, or a near crossing behind the start, which covers starting inside
    // and moving away. Otherwise, an offset of -3 with direction 1 and radius 1 gives approach 3,
    // discriminant 1 and distance 2.
    if (square == 0.0f || discriminant < 0.0f || approach < std::sqrt(discriminant)) {
        return kNever;
    }
    return (approach - std::sqrt(discriminant)) / square;
}

std::optional<Entry> CastAtCapsule(const Bounds& line, float radius, const Ray& ray) {
    // Seen from above the side is a circle, so heights are dropped; a vertical ray then has no
    // length and misses it.
    float toSide = DistanceToRadius(WithHeight(ray.Origin, 0.0f), WithHeight(ray.Direction, 0.0f), radius);
    // That circle stands for an endless cylinder, so a hit beyond the line's ends is left to the
    // round caps.
    if (toSide != kNever && std::abs(ray.Origin.y + ray.Direction.y * toSide) > line.Max.y) {
        toSide = kNever;
    }
    const float nearest = std::min({toSide, DistanceToRadius(ray.Origin - line.Min, ray.Direction, radius),
                                    DistanceToRadius(ray.Origin - line.Max, ray.Direction, radius)});
    // A ray starting between the caps could still hit one from within, so starts inside are
    // refused here.
    if (nearest == kNever || glm::distance(ray.Origin, line.ClosestPoint(ray.Origin)) < radius) {
        return std::nullopt;
    }
    const Vec3 point = ray.Origin + ray.Direction * nearest;
    return Entry{nearest, Direction(line.ClosestPoint(point), point)};
}

} // namespace

Bounds Volume::WorldBounds() const {
    const glm::mat3 axes = glm::mat3_cast(Frame.Rotation);
    Bounds bounds{Frame.Position - Radius, Frame.Position + Radius};
    // Each rotated axis adds its own reach, which saves turning eight corners. A quarter turn
    // about up makes half extents 2, 1, 1 into 1, 1, 2.
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 back = axes[axis] * Core.Min[axis];
        const Vec3 ahead = axes[axis] * Core.Max[axis];
        bounds.Min += glm::min(back, ahead);
        bounds.Max += glm::max(back, ahead);
    }
    return bounds;
}

Vec3 Volume::ClosestPoint(const Vec3& point) const {
    const Vec3 local = Frame.ToLocal(point);
    const Vec3 closest = MoveTowards(Core.ClosestPoint(local), local, Radius);
    // A point within Radius of the core is reached exactly, and is returned untouched so that no
    // rounding from the round trip shifts it.
    return closest == local ? point : Frame.ToWorld(closest);
}

std::optional<Entry> Volume::Cast(const Ray& ray) const {
    // The direction is turned but not shifted or scaled, so the distance found holds in the world
    // too.
    const Ray local{Frame.ToLocal(ray.Origin), glm::conjugate(Frame.Rotation) * ray.Direction};
    std::optional<Entry> entry = Form == Kind::Round ? CastAtCapsule(Core, Radius, local) : CastAtBox(Core, local);
    if (entry) {
        entry->Normal = Frame.Rotation * entry->Normal;
    }
    return entry;
}

} // namespace Engine
