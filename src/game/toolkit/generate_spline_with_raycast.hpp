#pragma once

#include "engine/physics/collider.hpp"
#include "engine/scene/spline.hpp"
#include "game/utility/namespaces.hpp"

namespace Client {

/// Lays a path along a road that runs in Z, by feeling for both its edges from above. The knots are in world space, so
/// the path belongs at the origin.
class GenerateSplineWithRaycast final : public Component {
public:
    void OnStart() override;

private:
    void AddKnotBelow(const Vec3& point) const;

    Ref<SplinePath> splinePath;
    Ref<Collider> roadCollider;
    int pointsCount = 20;
    float roadWidth = 5.0f;
    float rayHeight = 10.0f; ///< Above the top of the road.

    FIELDS(splinePath, roadCollider, pointsCount, roadWidth, rayHeight)
};

} // namespace Client
