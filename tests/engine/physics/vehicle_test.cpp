/*
 * Drives a four-wheeled car along a winding road, brakes it and pushes it about. Before each
 * driven step the fixture writes steering, motor and brake values to the wheels, choosing the
 * angle from where the car is, so the tests control nothing but torque and brake. The values stay
 * on the wheels until they are written again. Distances are compared with the road's formula or
 * with the place where the car halted.
 */
#include "engine/physics/collider.hpp"
#include "engine/physics/wheel_collider.hpp"
#include "support/on_ground.hpp"

#include <algorithm>
#include <cmath>

namespace Testing {
namespace {

using namespace Engine;

/// Bends of radius 33.
Vec3 RoadAt(float z) {
    // x swings between 0 and 24. The second derivative is at most 12 / 400 = 0.03, hence the
    // radius of 33. At z = 0 the road runs straight ahead, the way the car faces when placed.
    return {12.0f * (1.0f - std::cos(z / 20.0f)), 0.0f, z};
}

class Driving : public OnGround {
protected:
    /// One step towards a point ten units further down the road.
    void Drive(float torque, float brake) {
        const Vec3 ahead = WithHeight(RoadAt(Car.Position().z + 10.0f) - Car.Position(), 0.0f);
        // Heights are dropped first, so pitching of the car does not disturb the angle. It is
        // limited to 30 degrees to either side.
        const float angle = std::clamp(SignedAngle(WithHeight(Car.Forward(), 0.0f), ahead, kUp), -30.0f, 30.0f);
        for (WheelCollider* wheel : Wheels) {
            // The front wheels steer and the rear ones drive; the sign of the local z tells them
            // apart.
            const bool isFront = wheel->Owner().LocalPosition().z > 0.0f;
            wheel->SteerAngle = isFront ? angle : 0.0f;
            wheel->MotorTorque = isFront ? 0.0f : torque;
            wheel->BrakeTorque = brake;
        }
        Steps(1);
    }

    void DriveFor(int steps, float torque = 2500.0f, float brake = 0.0f) {
        for (int step = 0; step < steps; ++step) {
            Drive(torque, brake);
        }
    }

    // Members are initialised in the order of declaration, so Chassis has to stay ahead of Car,
    // and Car ahead of Wheels.
    Rigidbody& Chassis = PlaceBody(R"(
Layer: Player
Rigidbody: {Mass: 1500, CenterOfMass: [0, 0.35, 0], LinearDamping: 0.47, AngularDamping: 0.3}
BoxCollider: {Size: [2, 1.2, 4.4], Center: [0, 0.95, 0]}
Children:
  - {Position: [-0.9, 0.4, 1.4], WheelCollider: {}}
  - {Position: [0.9, 0.4, 1.4], WheelCollider: {}}
  - {Position: [-0.9, 0.4, -1.4], WheelCollider: {}}
  - {Position: [0.9, 0.4, -1.4], WheelCollider: {}})");
    SceneObject& Car = Chassis.Owner();
    std::vector<WheelCollider*> Wheels = Car.FindAllInChildren<WheelCollider>();
};

TEST_F(Driving, FollowsAWindingRoadBrakesAndIsHeldInACrowd) {
    float furthestOff = 0.0f;
    for (int step = 0; step < 2000; ++step) {
        Drive(2500.0f, 0.0f);
        furthestOff = std::max(furthestOff, glm::distance(Car.Position(), RoadAt(Car.Position().z)));
    }
    // 2000 steps are 40 seconds, or some 520 units of road at speed 13. The way along z is shorter
    // because the road winds.
    EXPECT_GT(Car.Position().z, 430.0f);
    EXPECT_LT(furthestOff, 1.5f);
    EXPECT_NEAR(glm::length(Chassis.Velocity()), 13.0f, 1.0f);

    const Vec3 brakedAt = Car.Position();
    DriveFor(100, 0.0f, 4000.0f);
    EXPECT_NEAR(glm::distance(Car.Position(), brakedAt), 3.0f, 1.0f);

    const Vec3 haltedAt = Car.Position();
    const Vec3 heading = Car.Forward();
    std::vector<Rigidbody*> crowd;
    for (int index = 0; index < 60; ++index) {
        // Ten rows of six, from 4 to 9 units to the side of the car.
        crowd.push_back(&PlaceWalker(haltedAt + Vec3{4 + index % 6, 1, index / 6}));
    }
    for (int step = 0; step < 3000; ++step) {
        for (Rigidbody* walker : crowd) {
            const Vec3 toCar = Direction(walker->Owner().Position(), Car.Position());
            // Adds to the velocity instead of replacing it, so the walkers press on the car like a
            // force. The gain is 12 * 0.02 = 0.24 a step.
            walker->SetVelocity(walker->Velocity() + toCar * 12.0f * Time::kPhysicsStep);
        }
        if (step % 5 == 0) { // Blows, all on one corner.
            Chassis.AddForceAtPosition((kUp - Car.Right()) * 100.0f, Car.ToWorld({1.4f, 0, 2}), ForceMode::Impulse);
        }
        Drive(0.0f, 4000.0f);
    }
    // Sixty pushing walkers and 600 blows may shift the braked car by no more than this.
    EXPECT_THAT(Car.Position(), IsNearPoint(haltedAt, 0.1f));
    EXPECT_LT(Angle(Car.Forward(), heading), 3.0f);
    for (const Rigidbody* walker : crowd) {
        EXPECT_THAT(walker->Owner().Position(), IsNearPoint(haltedAt, 7.0f));
        EXPECT_EQ(walker->Owner().Position().y, 0.0f);
        const Vec3 chest = walker->Owner().Position() + kUp;
        // Measured from one unit above the feet to the hull, to show that nobody was pressed into
        // it.
        EXPECT_GT(glm::distance(chest, Car.GetComponent<Collider>().ClosestPoint(chest)), 0.25f) << "Squeezed in.";
    }

    DriveFor(400);
    EXPECT_GT(Car.Position().z, haltedAt.z + 50.0f);
}

TEST_F(Driving, CorpsesAndWrecksNeitherLiftNorStopIt) {
    // Spans the road from z 28.5 to 31.5 with its top at 1.5, in the way of the chassis. The box
    // after it rises 0.3 above the ground and would lift the wheels if they stood on it.
    Run.Place("{Layer: Stop, Position: [9, 0, 30], Rigidbody: {IsKinematic: true}, BoxCollider: {Size: [30, 3, 3]}}");
    Run.Place("{Layer: Corpse, Position: [9, 0, 50], BoxCollider: {Size: [60, 0.6, 10]}}");
    for (int step = 0; step < 400; ++step) {
        Drive(2500.0f, 0.0f);
        // Checked every step, since a short bump would be over by the end.
        ASSERT_NEAR(Car.Position().y, 0.0f, 0.05f);
    }
    EXPECT_GT(Car.Position().z, 60.0f);
}

TEST_F(Driving, WheelsStandOnTheGroundSteerAndRollForwards) {
    WheelCollider& wheel = *Wheels.front();
    wheel.SteerAngle = 20.0f;
    Steps(100);
    EXPECT_THAT(wheel.WorldPose().Position, IsNearPoint(Vec3(-0.9f, 0.4f, 1.4f), 0.01f));
    // Rolling turns the wheel about its own right axis and leaves that axis in place, so the angle
    // shows the steering alone.
    EXPECT_NEAR(SignedAngle(kRight, wheel.WorldPose().Rotation * kRight, kUp), 20.0f, 0.1f);

    wheel.SteerAngle = 0.0f;
    Chassis.SetVelocity(kForward * 10.0f);
    Steps(1);
    // One step at speed 10 covers 0.2 units; divided by the radius that is the roll in radians.
    EXPECT_NEAR(ToEuler(wheel.WorldPose().Rotation).x, glm::degrees(0.2f / wheel.Radius), 1.5f);
}

} // namespace
} // namespace Testing
