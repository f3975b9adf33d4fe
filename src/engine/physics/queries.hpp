#pragma once

#include "engine/physics/physics.hpp"

/// Queries work on the colliders' own volumes, not on Bullet's world, which lags behind the objects between steps.
namespace Engine {

std::optional<RayHit> CastAt(std::span<Collider* const> colliders, const Ray& ray, float maxDistance, LayerMask layers);

/// Nearest first.
std::vector<Collider*> TouchingSphere(std::span<Collider* const> colliders, const Vec3& center, float radius,
                                      LayerMask layers);

} // namespace Engine
