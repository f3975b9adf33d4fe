#pragma once

#include "engine/ecs/filter.hpp"
#include "game/components/zombies.hpp"
#include "game/dormant/components/field_of_view.hpp"

#include <vector>

namespace Client {

/// Lists what each cone sees, five times a second. It needs a `TimerSystem<TimerToUpdateFieldOfView>`.
class FieldOfViewSystem final : public System {
public:
    void Run() override;

private:
    Filter<FieldOfViewProvider, Without<FieldOfViewInitedMarker>> _initFilter{this};
    Filter<FieldOfViewProvider, TimerDoneEvent<TimerToUpdateFieldOfView>, Without<DisableMarker>> _updateFilter{this};
};

/// Marks whoever sees something. Losing sight takes the mark away only while the detection timer still runs.
class FieldOfViewDetectionSystem final : public System {
public:
    void Run() override;

private:
    Filter<FieldOfViewProvider, Without<DetectionState>> _filter{this};
    Filter<FieldOfViewProvider, DetectionState> _checkFilter{this};
};

/// Builds each cone as a flat fan that obstacles cut short. Angles are degrees clockwise from the world's Z.
class DrawFieldOfViewSystem final : public System {
public:
    struct ViewCastInfo {
        bool hit = false;
        Vec3 point;
        float dst = 0.0f;
        float angle = 0.0f;
    };

    /// The nearest casts on either side of an edge; zero for a side that none fell on.
    struct EdgeInfo {
        Vec3 pointA;
        Vec3 pointB;
    };

    void Run() override;

    /// A cone of less than one step gets an empty mesh.
    static void DrawFieldOfView(const FieldOfViewProvider& view, const Transform& transform);
    static ViewCastInfo ViewCast(float globalAngle, const Transform& transform, LayerMask obstacleMask,
                                 float viewRadius);
    static EdgeInfo FindEdge(const ViewCastInfo& minViewCast, const ViewCastInfo& maxViewCast,
                             int edgeResolveIterations, float edgeDstThreshold, const Transform& transform,
                             LayerMask obstacleMask, float viewRadius);
    static Vec3 DirFromAngle(float angleInDegrees, bool angleIsGlobal, const Transform& transform);

private:
    /// From left to right, in world space.
    static std::vector<Vec3> TraceRim(const FieldOfViewProvider& view, const Transform& transform, int steps);

    Filter<FieldOfViewProvider, FieldOfViewInitedMarker> _filter{this};
};

} // namespace Client
