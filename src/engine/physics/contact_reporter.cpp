/*
 * Turns the contact manifolds that Bullet holds after a step into calls on listeners. Report
 * gathers the touches of this step, compares them with those of the step before by pair of
 * colliders, and then makes the calls. A touch is stored as the first collider sees it and
 * mirrored for the second. Triggers hear of enter, stay and exit, solid contacts of enter and
 * stay.
 */
#include "engine/physics/contact_reporter.hpp"

#include "engine/core/log.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/bullet_math.hpp"

#include <algorithm>

namespace Engine {
namespace {

/// Resting bodies hover a hair apart, and would otherwise keep meeting anew.
constexpr float kTouchingGap = 0.01f;

template <class Callback>
void CallListenersOn(const SceneObject& object, const Callback& callback) {
    // By index, since a listener may add a component.
    for (size_t index = 0; index < object.Components().size(); ++index) {
        Component& component = *object.Components()[index];
        // Whether it is live is read just before its call, so a component that an earlier listener
        // switched off is passed over.
        if (auto* listener = component.IsLive() ? dynamic_cast<ContactListener*>(&component) : nullptr) {
            RunGuarded([&] { callback(*listener); });
        }
    }
}

template <class Callback>
void CallListenersOf(const Collider& collider, const Callback& callback) {
    CallListenersOn(collider.Owner(), callback);
    // When the rigid body sits on the collider's own object, its listeners have just been called
    // and would hear the same contact twice.
    if (const Rigidbody* body = collider.AttachedRigidbody(); body && &body->Owner() != &collider.Owner()) {
        CallListenersOn(body->Owner(), callback);
    }
}

} // namespace

// The order of the two does not matter, so a pair that comes back swapped is not taken for a new
// touch. The trigger flag must match too: a collider that becomes a trigger while touching enters
// afresh.
bool ContactReporter::Touch::IsSamePair(const Touch& other) const {
    const Ref<Collider>& second = AsSeenByFirst.Other;
    const Ref<Collider>& otherSecond = other.AsSeenByFirst.Other;
    return IsTrigger == other.IsTrigger &&
           ((First == other.First && second == otherSecond) || (First == otherSecond && second == other.First));
}

Collision ContactReporter::Touch::AsSeenBySecond() const {
    Collision mirrored = AsSeenByFirst;
    mirrored.Other = First;
    mirrored.RelativeVelocity = -mirrored.RelativeVelocity;
    // Unused slots are flipped as well, but Contacts() ends at PointCount.
    for (ContactPoint& point : mirrored.Points) {
        point.Normal = -point.Normal;
    }
    return mirrored;
}

void ContactReporter::Report(btDispatcher& dispatcher) {
    // All is gathered first, since a listener may change the world.
    std::swap(_touches, _earlier);
    // After the swap this holds the touches of two reports ago.
    _touches.clear();
    for (int index = 0; index < dispatcher.getNumManifolds(); ++index) {
        Gather(*dispatcher.getManifoldByIndexInternal(index));
    }

    const auto isIn = [](const std::vector<Touch>& touches, const Touch& touch) {
        return std::ranges::any_of(touches, [&touch](const Touch& other) { return touch.IsSamePair(other); });
    };
    for (const Touch& touch : _earlier) {
        // Tell dereferences both colliders, so a touch with an empty reference ends without an
        // exit call.
        if (touch.IsTrigger && touch.First && touch.AsSeenByFirst.Other && !isIn(_touches, touch)) {
            Tell(touch, &ContactListener::OnTriggerExit);
        }
    }
    for (const Touch& touch : _touches) {
        const bool isNew = !isIn(_earlier, touch);
        if (touch.IsTrigger) {
            if (isNew) {
                Tell(touch, &ContactListener::OnTriggerEnter);
            }
            Tell(touch, &ContactListener::OnTriggerStay);
        } else {
            if (isNew) {
                Tell(touch, &ContactListener::OnCollisionEnter);
            }
            Tell(touch, &ContactListener::OnCollisionStay);
        }
    }
}

void ContactReporter::Gather(const btPersistentManifold& manifold) {
    if (manifold.getNumContacts() == 0) {
        return;
    }
    const Body& first = Body::Of(*manifold.getBody0());
    const Body& second = Body::Of(*manifold.getBody1());
    // One heard side is enough, since Tell calls the listeners of both.
    if (!first.IsHeard() && !second.IsHeard()) {
        return;
    }

    // Bullet keeps a manifold for each pair of shapes, so any of its points names the colliders.
    const btManifoldPoint& sample = manifold.getContactPoint(0);
    // By now the solver has changed the velocities, so those from before the step are used. A
    // first body at (5, 0, 0) against a resting second gives (-5, 0, 0).
    Collision collision{.Other = &second.ColliderAt(sample.m_index1),
                        .RelativeVelocity = second.VelocityBeforeStep() - first.VelocityBeforeStep()};
    for (int index = 0; index < manifold.getNumContacts(); ++index) {
        const btManifoldPoint& point = manifold.getContactPoint(index);
        // A gap of 0.03 counts if the solver pushed at that point, and does not otherwise.
        if (point.getDistance() <= kTouchingGap || point.getAppliedImpulse() > 0.0f) {
            // Bullet's normal on B points towards A, which is away from the other collider as the
            // first sees it. A manifold holds at most four points, so kMostPoints is enough.
            collision.Points.at(collision.PointCount++) = {FromBullet(point.getPositionWorldOnB()),
                                                           FromBullet(point.m_normalWorldOnB)};
        }
    }
    // Bullet can keep a manifold for shapes that are merely close, so one without a counted point
    // is dropped.
    if (collision.PointCount > 0) {
        _touches.push_back({&first.ColliderAt(sample.m_index0), collision, first.IsTrigger() || second.IsTrigger()});
    }
}

void ContactReporter::Tell(const Touch& touch, void (ContactListener::*callback)(const Collision&)) {
    CallListenersOf(*touch.First, [&](ContactListener& listener) { (listener.*callback)(touch.AsSeenByFirst); });
    CallListenersOf(*touch.AsSeenByFirst.Other,
                    [&](ContactListener& listener) { (listener.*callback)(touch.AsSeenBySecond()); });
}

void ContactReporter::Tell(const Touch& touch, void (ContactListener::*callback)(Collider&)) {
    Collider& first = *touch.First;
    Collider& second = *touch.AsSeenByFirst.Other;
    CallListenersOf(first, [&](ContactListener& listener) { (listener.*callback)(second); });
    CallListenersOf(second, [&](ContactListener& listener) { (listener.*callback)(first); });
}

} // namespace Engine
