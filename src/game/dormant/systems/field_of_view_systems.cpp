/*
 * Finds the targets that an eye can see, turns that into a detection state, and draws the visible
 * area as a flat fan. The search stores its result in `VisibleTargets`, which the detection system
 * reads. Drawing does not use that list: it casts its own rays against the obstacles and rebuilds
 * the mesh that the first system created.
 */
#include "game/dormant/systems/field_of_view_systems.hpp"

#include "engine/physics/physics.hpp"

#include <cmath>

namespace Client {
namespace {

constexpr Timer<TimerToUpdateFieldOfView> kUntilNextSearch{0.2f};

// With a view angle of 90, a point must lie less than 45 degrees to either side of forward. The
// ray ends at the point, so an obstacle behind it does not block the view.
bool Sees(const FieldOfViewProvider& view, const Transform& eye, const Vec3& point) {
    const Ray sight{eye.Position(), Direction(eye.Position(), point)};
    return Angle(eye.Forward(), sight.Direction) < view.ViewAngle / 2.0f &&
           !Physics::Raycast(sight, glm::distance(sight.Origin, point), view.ObstacleMask);
}

} // namespace

void FieldOfViewSystem::Run() {
    for (auto [entity, view] : _initFilter) {
        // Each view gets a mesh of its own, as drawing clears and refills it.
        view.ViewMesh = MakeAsset<Mesh>();
        view.ViewMesh->Name = "ViewMesh";
        view.ViewMeshFilter->Mesh = view.ViewMesh;
        entity.Set(kUntilNextSearch).Add<FieldOfViewInitedMarker, DrawMaker>();
    }
    for (auto [entity, view] : _updateFilter) {
        const Transform& eye = ObjectOf(entity);
        // The list is rebuilt from nothing, so a target that has left or gone behind cover drops
        // out.
        view.VisibleTargets.clear();
        for (const Collider* target : Physics::OverlapSphere(eye.Position(), view.ViewRadius, view.TargetMask)) {
            if (Sees(view, eye, target->Owner().Position())) {
                view.VisibleTargets.emplace_back(&target->Owner());
            }
        }
        entity.Set(kUntilNextSearch);
    }
}

void FieldOfViewDetectionSystem::Run() {
    for (auto [entity, view] : _filter) {
        if (!view.VisibleTargets.empty()) {
            entity.Add<DetectionState>();
        }
    }
    for (auto [entity, view] : _checkFilter) {
        // Losing sight is not enough to end detection: the timer must be present too, and it is
        // removed along with the state.
        if (view.VisibleTargets.empty() && entity.Has<Timer<TimerToDetectionPlayer>>()) {
            entity.Remove<DetectionState, Timer<TimerToDetectionPlayer>>();
        }
    }
}

void DrawFieldOfViewSystem::Run() {
    for (auto [entity, view] : _filter) {
        DrawFieldOfView(view, ObjectOf(entity));
    }
}

void DrawFieldOfViewSystem::DrawFieldOfView(const FieldOfViewProvider& view, const Transform& transform) {
    Mesh& mesh = *view.ViewMesh;
    mesh.Clear();
    const auto steps = static_cast<int>(std::lrint(view.ViewAngle * view.MeshResolution)); // Halves go to even.
    // The mesh is already cleared, so nothing is drawn. Leaving here also keeps `TraceRim` from
    // dividing by zero.
    if (steps < 1) {
        return;
    }
    // The first vertex is the eye itself, the origin in local space. The rim points are then
    // pushed forward, so the fan reaches a little past the surfaces it meets.
    std::vector<Vec3> vertices{Vec3{}};
    for (const Vec3& point : TraceRim(view, transform, steps)) {
        vertices.push_back(transform.ToLocal(point) + kForward * view.MaskCutawayDst);
    }
    std::vector<int> triangles;
    // Four vertices give the triangles 0, 1, 2 and 0, 2, 3, all sharing the eye.
    for (int corner = 1; corner + 1 < static_cast<int>(vertices.size()); ++corner) {
        triangles.insert(triangles.end(), {0, corner, corner + 1});
    }
    mesh.SetVertices(vertices);
    mesh.SetTriangles(std::move(triangles));
    mesh.RecalculateNormals();
}

std::vector<Vec3> DrawFieldOfViewSystem::TraceRim(const FieldOfViewProvider& view, const Transform& transform,
                                                  int steps) {
    // Facing 30 degrees with a view angle of 90, the rays sweep from -15 to 75. Both ends are
    // cast, so there is one ray more than there are steps.
    const float leftmost = ToEuler(transform.Rotation()).y - view.ViewAngle / 2.0f;
    const float stepAngle = view.ViewAngle / static_cast<float>(steps);
    std::vector<Vec3> rim;
    ViewCastInfo previous;
    for (int step = 0; step <= steps; ++step) {
        const float angle = leftmost + stepAngle * static_cast<float>(step);
        const ViewCastInfo cast = ViewCast(angle, transform, view.ObstacleMask, view.ViewRadius);
        // Two neighbouring rays can both hit and yet end on different obstacles, one well behind
        // the other. Such a gap counts as an edge just like a change from hit to miss.
        const bool isJump = cast.hit && std::abs(previous.dst - cast.dst) > view.EdgeDstThreshold;
        if (step > 0 && (previous.hit != cast.hit || isJump)) {
            const EdgeInfo edge = FindEdge(previous, cast, view.EdgeResolveIterations, view.EdgeDstThreshold, transform,
                                           view.ObstacleMask, view.ViewRadius);
            for (const Vec3& point : {edge.pointA, edge.pointB}) {
                // `FindEdge` sets a point only when a cast falls on that side, so either may still
                // hold its initial value. Points of next to no length are left out.
                if (glm::length(point) >= kShortestDirection) {
                    rim.push_back(point);
                }
            }
        }
        rim.push_back(cast.point);
        previous = cast;
    }
    return rim;
}

auto DrawFieldOfViewSystem::ViewCast(float globalAngle, const Transform& transform, LayerMask obstacleMask,
                                     float viewRadius) -> ViewCastInfo {
    const Ray ray{transform.Position(), DirFromAngle(globalAngle, true, transform)};
    if (const auto hit = Physics::Raycast(ray, viewRadius, obstacleMask)) {
        return {true, hit->Point, hit->Distance, globalAngle};
    }
    // A miss ends at the full radius, so the open parts of the rim form an arc.
    return {false, ray.Origin + ray.Direction * viewRadius, viewRadius, globalAngle};
}

auto DrawFieldOfViewSystem::FindEdge(const ViewCastInfo& minViewCast, const ViewCastInfo& maxViewCast,
                                     int edgeResolveIterations, float edgeDstThreshold, const Transform& transform,
                                     LayerMask obstacleMask, float viewRadius) -> EdgeInfo {
    float minAngle = minViewCast.angle;
    float maxAngle = maxViewCast.angle;
    EdgeInfo edge;
    // Halves the angle between the two rays each time, keeping the obstacle's edge in between. A
    // gap of 4 degrees shrinks to half a degree in 3 rounds. More rounds sharpen the corner at the
    // cost of one raycast each.
    for (int iteration = 0; iteration < edgeResolveIterations; ++iteration) {
        const ViewCastInfo cast = ViewCast((minAngle + maxAngle) / 2.0f, transform, obstacleMask, viewRadius);
        // A cast like the first ray, in both hit and distance, moves the lower bound up; any other
        // moves the upper bound down.
        if (cast.hit == minViewCast.hit && std::abs(cast.dst - minViewCast.dst) <= edgeDstThreshold) {
            minAngle = cast.angle;
            edge.pointA = cast.point;
        } else {
            maxAngle = cast.angle;
            edge.pointB = cast.point;
        }
    }
    return edge;
}

Vec3 DrawFieldOfViewSystem::DirFromAngle(float angleInDegrees, bool angleIsGlobal, const Transform& transform) {
    const float angle = glm::radians(angleInDegrees + (angleIsGlobal ? 0.0f : ToEuler(transform.Rotation()).y));
    // Angles run from the z axis towards x: 0 gives (0, 0, 1) and 90 gives (1, 0, 0). The height
    // is zero, so the rays stay level even when the eye is tilted.
    return {std::sin(angle), 0.0f, std::cos(angle)};
}

} // namespace Client
