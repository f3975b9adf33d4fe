/*
 * Moves, spins and throws objects. One kind of mover changes its position directly and the other
 * builds up velocity on a rigidbody, but both trade their moving component for a completion event
 * once they are close enough to the goal. A throw takes two stages: the launch turns its request
 * into a force component, which the force system hands to the body and removes.
 */
#include "game/systems/core/motion_systems.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "game/utility/bodies.hpp"

namespace Client {
namespace {

// Zero means not set. The accuracy needs a fallback because arrival is tested with a strict
// less-than, which a 0 could never pass.
template <class Moving>
void FillInDefaults(Moving& moving) {
    constexpr float kDefaultSpeed = 2.0f;
    constexpr float kDefaultAccuracy = 0.1f;
    moving.Speed = moving.Speed == 0.0f ? kDefaultSpeed : moving.Speed;
    moving.Accuracy = moving.Accuracy == 0.0f ? kDefaultAccuracy : moving.Accuracy;
}

} // namespace

void TransformMovingSystem::Run() {
    if (Time::Delta() == 0.0f) {
        return;
    }
    for (auto [entity, moving] : _movingFilter) {
        FillInDefaults(moving);
        SceneObject& object = ObjectOf(entity);
        // With a speed of 2 and a goal 5 away, the distance goes 3, 1, 0 over three frames, and
        // the last one completes the move.
        const Vec3 position = MoveTowards(object.Position(), moving.Target, moving.Speed);
        object.SetPosition(position);
        if (glm::distance(position, moving.Target) < moving.Accuracy) {
            entity.Add<MovingCompleteEvent>().Remove<TransformMoving>();
        }
    }
}

void RotationObjectsSystem::Run() {
    const Quat turn = AngleAxis(_data->BalanceData->SawRotationSpeed * Time::Delta(), kUp);
    for (auto [entity, object] : _filter) {
        if (object.Value && object.Value->IsActiveInHierarchy()) {
            // Multiplying on the right turns the saw about its own axis. Normalizing keeps
            // rounding errors from building up over many frames.
            object.Value->SetLocalRotation(glm::normalize(object.Value->LocalRotation() * turn));
        }
    }
}

void VelocityMovingSystem::Run() {
    for (auto [entity, moving] : _movingFilter) {
        FillInDefaults(moving);
        Rigidbody& body = *entity.Get<RigidbodyProvider>().Value;
        const Vec3 position = PositionOf(entity);
        const Vec3 goal = moving.Target->Position() + moving.Offset;
        // The speed acts as an acceleration here: at 2, a body gains 2 units per second in each
        // second. It can therefore shoot past the goal and be pulled back, and arrival counts only
        // when a frame finds it within the accuracy.
        body.SetVelocity(body.Velocity() + Direction(position, goal) * moving.Speed * Time::Delta());
        if (glm::distance(position, goal) < moving.Accuracy) {
            body.SetVelocity({});
            entity.Add<MovingCompleteEvent>().Remove<VelocityMoving>();
        }
    }
}

void DirectionalLaunchSystem::Run() {
    constexpr Vec3 kLift = 2.0f * kUp;
    for (auto [entity, body, request] : _filter) {
        Utility::ResetRigibodyVelocity(*body.Value);
        const float factor = Random::Range(request.Force.x, request.Force.y);
        // The factor scales the lift along with the direction, so chance changes the strength of a
        // throw but not its angle. A level direction of length 1 and a factor of 3 give 3 along
        // and 6 up.
        entity.Set(AddForce{(request.Direction + kLift) * factor, ForceMode::Impulse});
        entity.Add<LandingCheckRequest>().Remove<DirectionalLaunchRequest>();
    }
}

void PhysicForceAddSystem::Run() {
    for (auto [entity, force, body] : _filter) {
        body.Value->AddForce(force.Direction, force.ForceMode);
        entity.Remove<AddForce>();
    }
}

} // namespace Client
