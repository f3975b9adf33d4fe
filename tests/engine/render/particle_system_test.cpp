/*
 * Runs particle effects for known times and checks how many particles live and where they are.
 * ParticlesOf() submits the systems under an object to a draw list seen from above and returns the
 * resulting flecks. The frames of a run last a sixtieth of a second, which the expected positions
 * build on.
 */
#include "engine/core/time.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/particle_system.hpp"
#include "support/test_run.hpp"

#include <gtest/gtest.h>

namespace Engine {
namespace {

/// As seen from high above, and so far that being brought nearer hardly moves them.
std::vector<Fleck> ParticlesOf(const SceneObject& effect) {
    DrawList list{View{kUp * 1000.0f, FromEuler({90, 0, 0}), Vec2{1.0f}, 1.0f, 2000.0f}};
    for (ParticleSystem* system : effect.FindAllInChildren<ParticleSystem>()) {
        system->Submit(list);
    }
    return list.Flecks();
}

TEST(ParticleSystem, ABurstLivesOnScaledTimeAndStartsAfreshOutOfThePool) {
    Testing::TestRun run;
    SceneObject& effect = run.Place("ParticleSystem: {Burst: 5, Lifetime: 1, Speed: 8, Drag: 2, Gravity: 4}");
    const ParticleSystem& system = effect.GetComponent<ParticleSystem>();
    run.Wait(0.5f);
    Time::SetScale(0.0f);
    run.Wait(2.0f);
    ASSERT_EQ(ParticlesOf(effect).size(), 5u);
    // With drag, the way covered is speed / drag * (1 - e^(-drag * t)) = 8 / 2 * (1 - e^-1) = 2.53
    // after half a second. The 2 seconds at scale 0 add nothing, and gravity does not act along z.
    EXPECT_NEAR(ParticlesOf(effect)[0].Center.z, 2.53f, 0.01f);

    effect.SetActive(false);
    EXPECT_FALSE(system.IsPlaying());
    effect.SetActive(true);
    ASSERT_EQ(ParticlesOf(effect).size(), 5u);
    // A restarted burst is back at its origin, with no age or way left over from before.
    EXPECT_EQ(ParticlesOf(effect)[0].Center.z, 0.0f);

    Time::SetScale(1.0f);
    run.Wait(0.9f);
    EXPECT_TRUE(system.IsPlaying());
    run.Wait(0.2f);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_TRUE(ParticlesOf(effect).empty());
}

TEST(ParticleSystem, TheRootCommandsItsLayersAndATrailStaysWhereItWasLaid) {
    Testing::TestRun run;
    SceneObject& effect = run.Place(R"(
        ParticleSystem: {PlayOnEnable: false}
        Children: [{ParticleSystem: {Rate: 20, Lifetime: 1, IsWorld: true}}]
    )");
    ParticleSystem& root = effect.GetComponent<ParticleSystem>();
    run.Step();
    EXPECT_FALSE(root.IsPlaying());

    for (int frame = 1; frame <= 181; ++frame) {
        root.Play(); // Must not start it over.
        effect.SetPosition(kRight * static_cast<float>(frame));
        run.Step();
    }
    EXPECT_TRUE(root.IsPlaying());
    const std::vector<Fleck> trail = ParticlesOf(effect);
    ASSERT_EQ(trail.size(), 20u);
    for (size_t index = 0; index < trail.size(); ++index) {
        // At 20 a second a particle is laid every 3 frames, and the object moves 1 unit a frame.
        // Those of the last second remain, at 123, 126 and so on up to 180.
        EXPECT_NEAR(trail[index].Center.x, 123.0f + 3.0f * static_cast<float>(index), 0.1f);
    }

    root.Stop();
    run.Wait(0.5f);
    EXPECT_FALSE(root.IsPlaying());
    // Stopping ends the supply but not the particles: after half of their lifetime, the younger
    // half is still there.
    EXPECT_EQ(ParticlesOf(effect).size(), 10u);
}

} // namespace
} // namespace Engine
