/*
 * Ties a scene object, its colliders and its rigidbody, if it has one, to a single Bullet body.
 * Build makes the shape and enters the world, and LeaveWorld undoes that. FollowObject takes over
 * moves made to the object from elsewhere, BeforeStep hands the rigidbody's velocities to Bullet,
 * AfterStep reads the result back, and Show places the object between the last two steps.
 * _previous and _current hold the poses of those steps, while _shown holds what the object was
 * last given, so that outside moves can be told from the body's own.
 */
#include "engine/physics/body.hpp"

#include "engine/core/time.hpp"
#include "engine/physics/bullet_math.hpp"
#include "engine/physics/contacts.hpp"
#include "engine/physics/shapes.hpp"
#include "engine/physics/vehicle.hpp"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include <algorithm>

namespace Engine {
namespace {

/// Smaller differences come from rounding, far from the origin, and are not moves.
constexpr float kSmallestMove = 2e-3f;
constexpr float kSmallestTurn = 1e-5f; // Per component of a quaternion.

constexpr float kShapelessInertia = 0.1f; // Per unit of mass.

bool Differ(const Vec3& one, const Vec3& other) {
    const Vec3 gap = one - other;
    return glm::dot(gap, gap) > kSmallestMove * kSmallestMove;
}

bool Differ(const Quat& one, const Quat& other) {
    // A quaternion and its negative are the same rotation, so the sign is matched before
    // subtracting.
    return glm::length(one - (glm::dot(one, other) < 0.0f ? -other : other)) > kSmallestTurn;
}

int DepthOf(const SceneObject& object) {
    return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0;
}

struct Waker final : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        // Bullet ignores this call for static and kinematic objects.
        static_cast<btCollisionObject*>(proxy->m_clientObject)->activate();
        return true;
    }
};

} // namespace

// All poses start at the object's own, so the first FollowObject sees no move.
Body::Body(btDynamicsWorld& world, const PhysicsSettings& settings, SceneObject& object, Rigidbody* rigidbody)
    : _world(world), _settings(settings), _object(object), _rigidbody(rigidbody), _depth(DepthOf(object)),
      _previous(PoseOf(object)), _current(_previous), _shown(_previous), _shownVersion(object.PlacementVersion()) {}

Body::~Body() {
    LeaveWorld();
}

bool Body::CanMeet(const Body& one, const Body& other) {
    // Two obstacles that never move by simulation have nothing to tell each other, unless one is a
    // trigger.
    const bool isOfUse = one._isDynamic || other._isDynamic || one._isTrigger || other._isTrigger;
    // Parts carried by the same rigidbody do not meet. The null check keeps two bodies without a
    // carrier from counting as such a pair.
    return isOfUse && (!one._carrier || one._carrier != other._carrier);
}

void Body::Add(Collider& collider) {
    // The parent is kept so that CheckParts can notice when the collider's object is put under
    // another one.
    _parts.push_back({&collider, collider.Owner().Parent()});
    Invalidate();
}

void Body::Remove(const Collider& collider) {
    std::erase_if(_parts, [&collider](const Part& part) { return part.Source == &collider; });
    Invalidate();
}

void Body::Add(WheelCollider& wheel) {
    _wheels.push_back(&wheel);
    Invalidate();
}

void Body::Remove(const WheelCollider& wheel) {
    std::erase(_wheels, &wheel);
    Invalidate();
}

std::vector<Collider*> Body::Colliders() const {
    std::vector<Collider*> colliders;
    std::ranges::transform(_parts, std::back_inserter(colliders), &Part::Source);
    return colliders;
}

void Body::Build() {
    // This must come before the flags below change, since WakeNeighbours still needs those of the
    // old body.
    LeaveWorld();
    // A body without a rigidbody needs at least one part, because front() is read here and for the
    // trigger flag.
    _carrier = _rigidbody ? _rigidbody : _parts.front().Source->AttachedRigidbody();
    _isStale = false;
    _isDynamic = _rigidbody && !_rigidbody->IsKinematic();
    _isWalker = _isDynamic && _rigidbody->IsWalker;
    _isTrigger = !_rigidbody && _parts.front().Source->IsTrigger();
    _isHeard = (_carrier && _carrier->Owner().FindComponent<ContactListener>()) ||
               std::ranges::any_of(
                   _parts, [](const Part& part) { return part.Source->Owner().FindComponent<ContactListener>(); });

    // BuildShape also sets _massFrame, and the placement and scale of each part that CheckParts
    // compares with later.
    btCollisionShape& shape = BuildShape();
    // Bullet treats a mass of 0 as a body that does not move.
    const float mass = _isDynamic ? _rigidbody->Mass : 0.0f;
    btRigidBody::btRigidBodyConstructionInfo info{mass, nullptr, &shape};
    info.m_startWorldTransform = ToBullet(MassFrame());
    // A walker keeps an inertia of zero, which Bullet takes as one that contacts cannot turn.
    if (_isDynamic && !_isWalker) {
        // This stands when there are no parts to calculate from: a mass of 10 gives 1 about each
        // axis.
        info.m_localInertia = ToBullet(Vec3{mass * kShapelessInertia});
        if (!_parts.empty()) {
            shape.calculateLocalInertia(mass, info.m_localInertia);
        }
    }
    // Bullet multiplies the frictions of the two sides, so an obstacle leaves it to the body.
    info.m_friction = _isDynamic ? _rigidbody->Friction : 1.0f;
    if (_isDynamic) {
        info.m_linearDamping = _rigidbody->LinearDamping;
        info.m_angularDamping = _rigidbody->AngularDamping;
    }

    _bullet = std::make_unique<btRigidBody>(info);
    _bullet->setUserPointer(this);
    if (_isWalker) {
        // Contacts and gravity cannot change a walker's vertical speed; Fall sets it instead.
        _bullet->setLinearFactor({1.0f, 0.0f, 1.0f});
    }
    if (_isDynamic && !_rigidbody->UsesGravity) {
        // This has to be set before addRigidBody, which gives the world's gravity to bodies
        // without the flag.
        _bullet->setFlags(_bullet->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    }
    if (_isTrigger) {
        _bullet->setCollisionFlags(_bullet->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }

    // The layers come back out of the shape, where BuildShape stored them; a carrier that does not
    // detect collisions gets default ones.
    const ShapeLayers layers = !_carrier || _carrier->DetectsCollisions() ? ShapeLayers::Of(shape) : ShapeLayers{};
    _world.addRigidBody(_bullet.get(), static_cast<int>(layers.IsOn.Bits), static_cast<int>(layers.Meets.Bits));
    if (_isDynamic && !_wheels.empty()) {
        _vehicle = std::make_unique<Vehicle>(_world, _settings, *this, *_rigidbody);
    }
    if (_isTrigger || _vehicle) { // Bullet does not test a pair of sleepers, and a motor does not wake one.
        _bullet->forceActivationState(DISABLE_DEACTIVATION);
    }
}

btCollisionShape& Body::BuildShape() {
    const Pose pose = PoseOf(_object);
    std::vector<Pose> frames;
    ShapeLayers all;
    Vec3 middle;
    for (Part& part : _parts) {
        const SceneObject& holder = part.Source->Owner();
        part.Placement = pose.ToLocal(PoseOf(holder));
        part.Scale = holder.WorldScale();

        const Volume volume = part.Source->WorldVolume();
        // Parts weigh the same whatever their size: two at x 1 and x 5 give 0.5 + 2.5 = 3.
        middle += frames.emplace_back(pose.ToLocal(volume.Frame)).Position / static_cast<float>(_parts.size());

        ShapeLayers layers{LayerMask::Of(holder.Layer), _settings.MetBy(holder.Layer)};
        // A walker is held at the ground height by Fall and AfterStep, so it need not collide with
        // the ground.
        if (_isWalker) {
            layers.Meets.Bits &= ~_settings.Ground.Bits;
        }
        layers.StoreIn(*_shapes.emplace_back(MakeShape(volume)));
        all.IsOn.Bits |= layers.IsOn.Bits;
        all.Meets.Bits |= layers.Meets.Bits;
    }

    const std::optional<Vec3> center = _rigidbody ? _rigidbody->CenterOfMass : std::nullopt;
    // A lone shape needs no compound. The mass frame then takes the part's rotation as well as its
    // position.
    if (_parts.size() == 1 && !center) {
        _massFrame = frames.front();
        return *_shapes.front();
    }

    _massFrame = {center.value_or(middle), kNoRotation};
    if (_parts.empty()) {
        _shapes.push_back(std::make_unique<btEmptyShape>());
    } else {
        auto compound = std::make_unique<btCompoundShape>(false);
        for (size_t index = 0; index < frames.size(); ++index) {
            // Bullet puts the centre of mass at the shape's origin, so children are placed
            // relative to it: with the centre at x 2, a part at x 4 becomes a child at x 2. The
            // compound does not own its children; _shapes keeps them alive.
            compound->addChildShape(ToBullet(_massFrame.ToLocal(frames[index])), _shapes[index].get());
        }
        _shapes.push_back(std::move(compound));
    }
    // The whole body carries the layers of all its parts together, or a pair would be dropped
    // before its parts are looked at.
    all.StoreIn(*_shapes.back());
    return *_shapes.back();
}

void Body::LeaveWorld() {
    if (_bullet) {
        // The order matters: the neighbours are found through bounds that removal frees, the
        // vehicle goes before its body, and the shapes go last because the body points to them.
        // Without a body there is nothing to undo.
        WakeNeighbours();
        _vehicle.reset();
        _world.removeRigidBody(_bullet.get());
        _bullet.reset();
        _shapes.clear();
    }
}

void Body::WakeNeighbours() {
    // Neither a trigger nor a walker wakes what it touches when it leaves or is moved.
    if (!_isTrigger && !_isWalker) {
        const btBroadphaseProxy& bounds = *_bullet->getBroadphaseHandle();
        Waker waker;
        _world.getBroadphase()->aabbTest(bounds.m_aabbMin, bounds.m_aabbMax, waker);
    }
}

Collider& Body::ColliderAt(int index) const {
    // With one part the shape may be no compound, and then has no child index, so the index is
    // ignored. Otherwise children follow the order of _parts, and an index out of range throws.
    return *_parts.at(_parts.size() == 1 ? 0 : static_cast<size_t>(index)).Source;
}

Vec3 Body::ShownCenterOfMass() const {
    // Uses the object's pose, which can lie between two steps, rather than _current. Needs a
    // rigidbody.
    return PoseOf(_object).ToWorld(_rigidbody->CenterOfMass.value_or(_massFrame.Position));
}

bool Body::FollowObject() {
    if (_object.PlacementVersion() == _shownVersion) {
        return false;
    }
    _shownVersion = _object.PlacementVersion();

    // Each on its own: turning an object that is shown between two steps must not pull its body back there.
    const Pose pose = PoseOf(_object);
    const bool isMoved = Differ(pose.Position, _shown.Position);
    const bool isTurned = Differ(pose.Rotation, _shown.Rotation);
    if (isMoved) {
        // All three change together, or Show would glide from the old place to the new one.
        _previous.Position = _current.Position = _shown.Position = pose.Position;
    }
    if (isTurned) {
        _previous.Rotation = _current.Rotation = _shown.Rotation = pose.Rotation;
    }
    if ((isMoved || isTurned) && _bullet) {
        Teleport();
    }
    const int depth = DepthOf(_object);
    // True only when the object's depth in the hierarchy changed; a plain move returns false.
    return std::exchange(_depth, depth) != depth;
}

void Body::Teleport() {
    // Wakes those around the old place, and after the bounds are updated those around the new one.
    // Sleepers would otherwise stay as they were when a support goes or a body arrives.
    WakeNeighbours();
    _bullet->setCenterOfMassTransform(ToBullet(MassFrame()));
    _world.updateSingleAabb(_bullet.get());
    WakeNeighbours();
    _bullet->activate();
}

void Body::CheckParts(std::vector<Collider*>& reparented) {
    for (Part& part : _parts) {
        const SceneObject& holder = part.Source->Owner();
        // Stores the new version and skips holders that have not been placed anew since the last
        // check.
        if (std::exchange(part.Version, holder.PlacementVersion()) == holder.PlacementVersion()) {
            continue;
        }
        if (holder.Parent() != part.Parent) {
            reparented.push_back(part.Source);
        }
        // Once set, the flag stays until Build clears it, whatever later parts say.
        _isStale = _isStale || Differ(holder.WorldScale(), part.Scale);
        // A collider on the body's own object cannot shift against it. For the others the local
        // placement is compared, so moving the whole object does not call for a rebuild.
        if (&holder != &_object) {
            const Pose placement = PoseOf(_object).ToLocal(PoseOf(holder));
            _isStale = _isStale || Differ(placement.Position, part.Placement.Position) ||
                       Differ(placement.Rotation, part.Placement.Rotation);
        }
    }
}

void Body::BeforeStep() {
    Rigidbody& state = *_rigidbody;
    if (std::exchange(state._isDisturbed, false)) {
        _bullet->activate(); // A sleeping body would ignore its velocity.
    }
    if (_bullet->isActive()) {
        if (_isWalker) {
            Fall();
        }
        // The velocities go in first, since the impulse adds to the angular velocity and would be
        // overwritten the other way round. Taking it with exchange applies it once.
        _bullet->setLinearVelocity(ToBullet(state._velocity));
        _bullet->setAngularVelocity(ToBullet(state._angularVelocity));
        _bullet->applyTorqueImpulse(ToBullet(std::exchange(state._angularImpulse, {})));
        if (_vehicle) {
            _vehicle->BeforeStep();
        }
    }
    // Kept because AfterStep replaces the velocity with what the contacts left of it.
    _velocityBeforeStep = state._velocity;
}

void Body::Fall() {
    Rigidbody& state = *_rigidbody;
    const bool isLifted = std::exchange(state._isLifted, false);
    // A walker standing exactly at the ground height is not airborne and would lose its upward
    // speed. The lifted flag lets it through for one step, after which its height is enough.
    const bool isAirborne = isLifted || _current.Position.y > _settings.GroundHeight;
    // With a gravity of 10 and a step of 0.02, a speed of 3 becomes 2.8.
    state._velocity.y = isAirborne ? state._velocity.y - _settings.Gravity * Time::kPhysicsStep : 0.0f;
    state._angularVelocity = {};
}

void Body::AfterStep() {
    Rigidbody& state = *_rigidbody;
    // Done before the early return, so that a body at rest has two equal poses and Show leaves it
    // still.
    _previous = _current;
    if (!_bullet->isActive()) {
        state._velocity = state._angularVelocity = {};
        return;
    }
    state._velocity = FromBullet(_bullet->getLinearVelocity());
    state._angularVelocity = FromBullet(_bullet->getAngularVelocity());

    if (_isWalker) {
        btVector3& center = _bullet->getWorldTransform().getOrigin();
        // The body's centre is the mass frame's, so the object's position lies this far back. The
        // rotation stays that of _current and is not read from Bullet.
        const Vec3 offset = _current.Rotation * _massFrame.Position;
        _current.Position = FromBullet(center) - offset;
        // Close to the ground and not rising counts as landed: at a ground height of 0, a height
        // of 0.001 becomes 0. A jump that has just begun has a positive speed and is left alone.
        if (_current.Position.y < _settings.GroundHeight + kSmallestMove && state._velocity.y <= 0.0f) {
            _current.Position.y = _settings.GroundHeight;
            // Bullet's own transform is corrected too, or the next step would start from the old
            // height.
            center.setY(_settings.GroundHeight + offset.y);
            state._velocity.y = 0.0f;
        }
    } else {
        // Undoes the mass frame: if it lies at x 2, the object's origin is at x -2 from it, so an
        // unturned Bullet body at x 10 puts the object at x 8.
        _current = FromBullet(_bullet->getWorldTransform()).ToWorld(_massFrame.ToLocal(Pose{}));
    }
    if (_vehicle) {
        _vehicle->AfterStep();
    }
}

void Body::Show(float share) {
    Pose pose = _current;
    // A share of 0 gives the previous step and 1 the current one; from x 2 to x 4, a share of 0.25
    // shows x 2.5. At 1 the current pose is used exactly, without rounding.
    if (share < 1.0f) {
        pose.Position = _previous.Position + (_current.Position - _previous.Position) * share;
        // Skipping equal rotations keeps them exactly equal to _shown, so SetRotation is not
        // called for nothing.
        if (_previous.Rotation != _current.Rotation) {
            pose.Rotation = glm::slerp(_previous.Rotation, _current.Rotation, share);
        }
    }
    // A body below another has just been carried along with it, and must be put back.
    const bool isCarried = _object.PlacementVersion() != _shownVersion;
    if (isCarried || pose.Position != _shown.Position) {
        _object.SetPosition(pose.Position);
    }
    if (isCarried || pose.Rotation != _shown.Rotation) {
        _object.SetRotation(pose.Rotation);
    }
    _shown = pose;
    // Read after the setters, so that FollowObject does not take this placement for a move from
    // outside.
    _shownVersion = _object.PlacementVersion();
}

} // namespace Engine
