/*
 * Keeps the list of bodies in line with the components that come and go, and drives Bullet's world
 * with it. Adding a collider or wheel only queues it; PrepareBodies later finds its body, rebuilds
 * stale bodies and connects the joints, and then Step lets Bullet advance. Bodies are held by the
 * list, while colliders, wheels and rigidbodies carry plain pointers to them that must be cleared
 * before a body is destroyed. The list has to be sorted by depth before objects are placed, so
 * whatever may upset the order sets _isUnsorted.
 */
#include "engine/physics/simulation.hpp"

#include "engine/core/time.hpp"
#include "engine/physics/shapes.hpp"
#include "engine/physics/wheel_collider.hpp"

#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace Engine {
namespace {

// A filter callback replaces Bullet's own test of groups and masks, so that test is repeated here
// before the bodies are asked.
struct PairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* one, btBroadphaseProxy* other) const override {
        const auto bodyOf = [](const btBroadphaseProxy* proxy) -> const Body& {
            return Body::Of(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
        };
        return (one->m_collisionFilterGroup & other->m_collisionFilterMask) != 0 &&
               (other->m_collisionFilterGroup & one->m_collisionFilterMask) != 0 &&
               Body::CanMeet(bodyOf(one), bodyOf(other));
    }
};

/// The body of the nearest rigid body on or above the object, if that is live.
Body* BodyAbove(const SceneObject& object) {
    const Rigidbody* rigidbody = object.FindInParents<Rigidbody>();
    return rigidbody ? Body::Of(*rigidbody) : nullptr;
}

} // namespace

// The world comes last because it holds pointers to the members above it: it is built after them
// and destroyed before them.
struct Simulation::BulletWorld {
    explicit BulletWorld(const PhysicsSettings& settings) {
        Configuration.setPlaneConvexMultipointIterations(); // A box needs more than one point to lie still.
        Broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&Filter);
        // These two callbacks are globals of Bullet and so hold for the whole process. They filter
        // pairs of child shapes, which the pair filter cannot see.
        gCompoundChildShapePairCallback = &ShapesMeet;
        gCompoundCompoundChildShapePairCallback = &ShapesMeet;
        World.setGravity({0.0f, -settings.Gravity, 0.0f});
        World.getSolverInfo().m_numIterations = settings.SolverIterations;
        // Bullet now refreshes the bounds of active objects only, so whoever moves a resting one
        // must update its bounds.
        World.setForceUpdateAllAabbs(false);
    }

    PairFilter Filter;
    btDefaultCollisionConfiguration Configuration;
    btCollisionDispatcher Dispatcher{&Configuration};
    btDbvtBroadphase Broadphase;
    btSequentialImpulseConstraintSolver Solver;
    btDiscreteDynamicsWorld World{&Dispatcher, &Broadphase, &Solver, &Configuration};
};

Simulation::Simulation(PhysicsSettings settings)
    : _settings(std::move(settings)), _bullet(std::make_unique<BulletWorld>(_settings)), _joints(_bullet->World) {}

Simulation::~Simulation() = default;

void Simulation::Add(Rigidbody& rigidbody) {
    rigidbody._body = &CreateBody(rigidbody.Owner(), &rigidbody);
    // Colliders that already had a body are queued again, so that the next step can hand them to
    // the new one.
    ReassignBelow(rigidbody.Owner());
}

void Simulation::Remove(Rigidbody& rigidbody) {
    // The parts below must let go before the body is destroyed, or their pointers would dangle.
    ReassignBelow(rigidbody.Owner());
    Body& body = *std::exchange(rigidbody._body, nullptr);
    for (WheelCollider* wheel : body.Wheels()) {
        wheel->_body = nullptr;
    }
    // Colliders that were moved out from under it since the last step still point at it.
    for (Collider* collider : body.Colliders()) {
        Reassign(*collider);
    }
    DestroyBody(body);
}

void Simulation::Add(Collider& collider) {
    _colliders.push_back(&collider);
    if (_settings.Ground.Contains(collider.Owner().Layer)) {
        _ground.push_back(&collider);
    }
    // Held as a Ref, since the collider may be gone before the queue is worked through.
    _newColliders.emplace_back(&collider);
}

void Simulation::Remove(Collider& collider) {
    Detach(collider);
    std::erase(_colliders, &collider);
    std::erase(_ground, &collider);
}

void Simulation::Add(WheelCollider& wheel) {
    _newWheels.emplace_back(&wheel);
}

void Simulation::Remove(WheelCollider& wheel) {
    if (Body* body = std::exchange(wheel._body, nullptr)) {
        body->Remove(wheel);
    }
}

void Simulation::Reassign(Collider& collider) {
    // A collider without a body has nothing to leave, and is not queued a second time.
    if (collider._body) {
        Detach(collider);
        _newColliders.emplace_back(&collider);
    }
}

void Simulation::ReassignBelow(const SceneObject& object) {
    for (Collider* collider : object.FindAllInChildren<Collider>()) {
        Reassign(*collider);
    }
    // Unlike colliders, wheels are queued even without a body, as one may have appeared above
    // them. A wheel queued twice is skipped the second time, because it has its body by then.
    for (WheelCollider* wheel : object.FindAllInChildren<WheelCollider>()) {
        Remove(*wheel);
        Add(*wheel);
    }
}

Body& Simulation::CreateBody(SceneObject& object, Rigidbody* rigidbody) {
    auto body = std::make_unique<Body>(_bullet->World, _settings, object, rigidbody);
    // Comparing with the last body is enough: if the list was in order and the newcomer is no
    // shallower, it still is.
    _isUnsorted = _isUnsorted || (!_bodies.empty() && body->Depth() < _bodies.back()->Depth());
    return *_bodies.emplace_back(std::move(body));
}

void Simulation::DestroyBody(const Body& body) {
    // Joints let go first, while the body still exists; the erase destroys it.
    _joints.Release(body);
    _bodies.erase(std::ranges::find(_bodies, &body, &std::unique_ptr<Body>::get));
}

void Simulation::Detach(Collider& collider) {
    if (Body* body = std::exchange(collider._body, nullptr)) {
        if (body->IsLone()) {
            DestroyBody(*body);
        } else {
            body->Remove(collider);
        }
    }
}

void Simulation::AssignNewcomers() {
    for (const Ref<Collider>& collider : _newColliders) {
        // The queue may hold colliders that were since destroyed, disabled or queued twice.
        if (collider && collider->IsLive() && !collider->_body) {
            // A trigger gets a body of its own even below a rigidbody, as does a collider with no
            // live rigidbody above it.
            Body* body = collider->IsTrigger() ? nullptr : BodyAbove(collider->Owner());
            collider->_body = body ? body : &CreateBody(collider->Owner(), nullptr);
            collider->_body->Add(*collider);
        }
    }
    _newColliders.clear();

    for (const Ref<WheelCollider>& wheel : _newWheels) {
        if (wheel && wheel->IsLive() && !wheel->_body) {
            wheel->_body = BodyAbove(wheel->Owner());
            if (wheel->_body) {
                wheel->_body->Add(*wheel);
            }
        }
    }
    _newWheels.clear();
}

void Simulation::PrepareBodies() {
    for (const auto& body : _bodies) {
        // FollowObject stands on the left so that it runs for every body; the other way round, a
        // set flag would skip it.
        _isUnsorted = body->FollowObject() || _isUnsorted;
        body->CheckParts(_reparented);
    }
    // This waits until the loop is done, because reassigning can destroy a body and change the
    // list being walked.
    for (Collider* collider : _reparented) {
        Reassign(*collider);
    }
    _reparented.clear();
    AssignNewcomers();
    // Sorting follows the newcomers, whose new bodies may have broken the order.
    SortBodies();

    for (const auto& body : _bodies) {
        if (body->IsStale()) {
            // Joints are released before the rebuild and connected once all bodies are built,
            // since a joint may need two of them.
            _joints.Release(*body);
            body->Build();
        }
        if (body->IsDynamic()) {
            body->BeforeStep();
        }
    }
    _joints.Connect();
}

void Simulation::SortBodies() {
    if (std::exchange(_isUnsorted, false)) {
        std::ranges::stable_sort(_bodies, {}, &Body::Depth);
    }
}

void Simulation::Step() {
    PrepareBodies();
    // With zero substeps Bullet takes exactly one step of the given length, without saving up time
    // or interpolating.
    _bullet->World.stepSimulation(Time::kPhysicsStep, 0);
    for (const auto& body : _bodies) {
        if (body->IsDynamic()) {
            body->AfterStep();
            // Objects stand at the newest pose before contacts are reported.
            body->Show(1.0f);
        }
    }
    _contacts.Report(_bullet->Dispatcher);
}

void Simulation::Show(float share) {
    // Every move from outside is taken in before any object is placed, or placing a parent would pass for one.
    for (const auto& body : _bodies) {
        if (body->IsDynamic()) {
            _isUnsorted = body->FollowObject() || _isUnsorted;
        }
    }
    // The moves just taken in may have changed depths, and a parent placed after its child would
    // drag the child along.
    SortBodies();
    for (const auto& body : _bodies) {
        if (body->IsDynamic()) {
            body->Show(share);
        }
    }
}

} // namespace Engine
