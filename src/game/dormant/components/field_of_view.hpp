#pragma once

#include "engine/render/mesh_renderer.hpp"
#include "game/bridge/mono_provider.hpp"
#include "game/components/timers.hpp"

#include <vector>

namespace Client {

/// A cone of sight around the forward axis of the entity's object.
struct FieldOfViewProvider {
    Ref<SceneObject> FieldOfViewGo;
    float ViewRadius = 0.0f;
    float ViewAngle = 0.0f; ///< Degrees from edge to edge.
    LayerMask TargetMask;
    LayerMask ObstacleMask;
    std::vector<Ref<Transform>> VisibleTargets; ///< As of the last search.
    float MeshResolution = 0.0f;                ///< Rays per degree.
    int EdgeResolveIterations = 0;              ///< Halvings that close in on an obstacle's edge.
    float EdgeDstThreshold = 0.0f;              ///< A larger jump between neighbouring rays is an edge.
    float MaskCutawayDst = 0.0f;                ///< Moves the drawn rim forward, into what it meets.
    Ref<MeshRenderer> ViewMeshFilter;
    Asset<Mesh> ViewMesh; ///< Made at set-up.

    FIELDS(FieldOfViewGo, ViewRadius, ViewAngle, TargetMask, ObstacleMask, MeshResolution, EdgeResolveIterations,
           EdgeDstThreshold, MaskCutawayDst, ViewMeshFilter)
};
using FieldOfViewMonoProvider = MonoProvider<FieldOfViewProvider>;

struct FieldOfViewInitedMarker {};
struct DrawMaker {};

/// Keeps an entity from searching.
struct DisableMarker {};

struct TimerToUpdateFieldOfView : TimerKind {};
struct TimerToDetectionPlayer : TimerKind {};

} // namespace Client
