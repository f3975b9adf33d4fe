#pragma once

#include "engine/physics/collider.hpp"

#include <array>
#include <span>
#include <string>

namespace Engine {

struct ContactPoint {
    Vec3 Point;
    Vec3 Normal; ///< Away from the other collider.
};

struct Collision {
    static constexpr size_t kMostPoints = 4;

    Ref<Collider> Other;
    std::array<ContactPoint, kMostPoints> Points{};
    size_t PointCount = 0;
    Vec3 RelativeVelocity; ///< Of the other collider, before the step that the report follows.

    std::span<const ContactPoint> Contacts() const { return {Points.data(), PointCount}; }
};

std::string ToString(const Collision& collision);

/// A component that also derives from this hears, after each step, of the contacts of the colliders on its object and
/// of those that belong to its object's body. It must be there by the first step after such a collider is enabled.
/// Both sides of a contact hear of it, and a stay is reported in the first step too.
class ContactListener {
public:
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}

protected:
    ~ContactListener() = default;
};

} // namespace Engine
