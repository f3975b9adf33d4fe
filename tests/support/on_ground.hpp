/*
 * Fixture and matcher for physics tests, which place bodies from YAML on a world that already has
 * a ground plane and advance time in whole physics steps.
 */
#pragma once

#include "engine/core/time.hpp"
#include "engine/physics/rigidbody.hpp"
#include "support/test_run.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Testing {

MATCHER_P2(IsNearPoint, expected, tolerance, "") {
    *result_listener << fmt::format("which is ({}, {}, {})", arg.x, arg.y, arg.z);
    // The tolerance is a radius, not a limit per axis: with 0.1, an error of 0.08 on both x and y
    // is about 0.113 and fails.
    return glm::distance(arg, expected) <= tolerance;
}

/// Flat ground under the shipped physics settings.
class OnGround : public testing::Test {
protected:
    OnGround() { Run.Place("{Name: Ground, Layer: Ground, PlaneCollider: {}}"); }

    Engine::Rigidbody& PlaceBody(const std::string& yaml) { return Run.Place(yaml).GetComponent<Engine::Rigidbody>(); }

    /// Shaped and weighed like a zombie.
    Engine::Rigidbody& PlaceWalker(const Engine::Vec3& position) {
        // The capsule's centre is raised by half its height, 0.9 of 1.8, so the position given is
        // near the feet, not the middle.
        Engine::Rigidbody& walker = PlaceBody(R"(
Name: Walker
Layer: Enemy
Rigidbody: {Mass: 20, Friction: 0, LinearDamping: 0.9, IsWalker: true}
CapsuleCollider: {Radius: 0.4, Height: 1.8, Center: [0, 0.9, 0]}
Children: [{Name: Fallen, Layer: Corpse, SphereCollider: {Enabled: false}}])");
        walker.Owner().SetPosition(position);
        return walker;
    }

    /// Frames of one physics step each.
    void Steps(int count) {
        for (int step = 0; step < count; ++step) {
            Run.Runtime().Step(Engine::Time::kPhysicsStep);
        }
    }

    TestRun Run;
};

} // namespace Testing
