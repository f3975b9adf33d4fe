/*
 * Answers ray and sphere queries by testing the given colliders one by one against their current
 * volumes. The layer is checked first, and the rigid body last, since finding it means a search up
 * the parents.
 */
#include "engine/physics/queries.hpp"

#include "engine/physics/rigidbody.hpp"
#include "engine/scene/scene_object.hpp"

#include <algorithm>

namespace Engine {
namespace {

bool IsDetectable(const Collider& collider) {
    const Rigidbody* body = collider.AttachedRigidbody();
    // A fixed obstacle has no rigid body to switch detection off, so it is found.
    return !body || body->DetectsCollisions();
}

} // namespace

std::optional<RayHit> CastAt(std::span<Collider* const> colliders, const Ray& ray, float maxDistance,
                             LayerMask layers) {
    std::optional<RayHit> nearest;
    for (Collider* collider : colliders) {
        if (!layers.Contains(collider->Owner().Layer)) {
            continue;
        }
        const std::optional<Volume::Entry> entry = collider->WorldVolume().Cast(ray);
        if (entry && entry->Distance <= maxDistance && IsDetectable(*collider)) {
            // Each hit lowers the limit for the rest, so hits at 8, 3 and 5 leave the one at 3. At
            // equal distances the later collider wins.
            maxDistance = entry->Distance;
            nearest = {collider, ray.Origin + ray.Direction * maxDistance, entry->Normal, maxDistance};
        }
    }
    return nearest;
}

std::vector<Collider*> TouchingSphere(std::span<Collider* const> colliders, const Vec3& center, float radius,
                                      LayerMask layers) {
    const auto distanceTo = [&center](const Collider* collider) {
        return glm::distance(center, collider->ClosestPoint(center));
    };
    std::vector<Collider*> touching;
    for (Collider* collider : colliders) {
        if (layers.Contains(collider->Owner().Layer) && distanceTo(collider) <= radius && IsDetectable(*collider)) {
            touching.push_back(collider);
        }
    }
    // Colliders at the same distance keep their order in the list.
    std::ranges::stable_sort(touching, {}, distanceTo);
    return touching;
}

} // namespace Engine
