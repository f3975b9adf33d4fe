#pragma once

#include "engine/core/facility.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/layers.hpp"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

class Simulation;

struct RayHit {
    Ref<Engine::Collider> Collider;
    Vec3 Point;
    Vec3 Normal;
    float Distance = 0.0f;
};

/// The simulation, set up by `config/physics.yaml`. Queries see colliders, triggers included, where their objects are
/// at that moment.
class Physics : public Facility<Physics> {
public:
    Physics();
    ~Physics();

    /// The nearest hit. The distance may be infinite.
    static std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = LayerMask::All());

    /// The colliders that touch the sphere, nearest first. `All` leaves out the layers that the settings list as
    /// `OverlapsIgnore`, so that those cannot use up a small buffer.
    static std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, LayerMask layers = LayerMask::All());

    /// As many of them as fit; returns how many.
    static size_t OverlapSphere(const Vec3& center, float radius, std::span<Collider*> buffer,
                                LayerMask layers = LayerMask::All());

    /// Rigid bodies, and the fixed obstacles and triggers that a step has taken in.
    static size_t BodyCount();

    // For the frame loop.

    /// Puts objects where their bodies truly are, for the callbacks of a step.
    void BeginStep();

    /// Simulates one step and reports its contacts.
    void FinishStep();

    /// Puts objects between the last two steps, as far along as the frame is.
    void Interpolate();

private:
    friend class Simulation;

    std::unique_ptr<Simulation> _simulation;
};

void RegisterPhysicsComponents();

} // namespace Engine
