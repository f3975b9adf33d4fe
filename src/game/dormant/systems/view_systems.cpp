/*
 * Aims navigation arrows and bends or stretches cartoon bodies by how far a spring point has moved
 * from its object. Arrows are enabled first, then aimed, then disabled, so a new arrow already
 * points at its goal in the run that shows it.
 */
#include "game/dormant/systems/view_systems.hpp"

namespace Client {
namespace {

Vec3 Deflection(const CartoonSpringProvider& spring) {
    return spring.ObjectTransform->ToLocal(spring.SpringTransform->Position());
}

} // namespace

void NavigationArrowSystem::Run() {
    for (auto [requestEntity, request] : _enableRequestFilter) {
        for (auto [entity, arrow] : _filter) {
            arrow.ToPoint = request.Point;
            arrow.ArrowSceneObject->SetActive(true);
        }
        requestEntity.Remove<EnableNavigationArrowRequest>();
    }
    for (auto [entity, arrow] : _filter) {
        if (SceneObject& object = *arrow.ArrowSceneObject; object.IsActiveInHierarchy() && arrow.ToPoint) {
            object.LookAt(WithHeight(arrow.ToPoint->Position(), object.Position().y));
        }
    }
    for (const Entity request : _disableRequestFilter) {
        for (auto [entity, arrow] : _filter) {
            arrow.ArrowSceneObject->SetActive(false);
        }
        request.Remove<DisableNavigationArrowRequest>();
    }
}

void CartoonRotationSpringSystem::Run() {
    for (auto [entity, spring] : _filter) {
        if (spring.IsRotate) {
            const Vec3 offset = Deflection(spring);
            // An offset along X tilts about Z, and one along Z about X: (0.5, 0, 0) with a
            // coefficient of 20 gives -10 degrees about Z.
            spring.ObjectBody->SetLocalRotation(FromEuler(Vec3{offset.z, 0.0f, -offset.x} * spring.RotationCoef));
        }
    }
}

void CartoonScaleSpringSystem::Run() {
    for (auto [entity, spring] : _filter) {
        if (spring.IsScale) {
            // A height of -0.5 with a coefficient of 1 lands halfway between `ScaleDown` and full
            // size.
            const float stretch = Deflection(spring).y * spring.ScaleCoef;
            spring.ObjectBody->SetLocalScale(Lerp3(spring.ScaleDown, Vec3{1.0f}, spring.ScaleUp, stretch));
        }
    }
}

} // namespace Client
