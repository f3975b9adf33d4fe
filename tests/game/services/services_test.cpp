/*
 * Tests the game's services through their visible effects: mixer levels, the state of an audio
 * source, which camera object is active, the time scale and the log. The services work on the
 * workbench's shared data, so a test fills that in before it builds the service. Delayed work runs
 * as routines, which move on only while the test waits.
 */
#include "game/components/markers.hpp"
#include "game/services/asset_load_service.hpp"
#include "game/services/audio_service.hpp"
#include "game/services/camera_service.hpp"
#include "game/services/debug_service.hpp"
#include "game/services/slow_motion_service.hpp"
#include "support/workbench.hpp"

namespace Testing {
namespace {

using namespace Client;

using Services = Workbench;

TEST_F(Services, SlidersAndSwitchesSetTheMixersLevels) {
    const AudioService audio{Shared};
    const AudioMixer& music = *Shared.AudioData->musicMixer;
    const AudioMixer& effects = *Shared.AudioData->effectsMixer;
    // Effects follow 20 times the base-ten logarithm of the slider, so 0.5 gives -6.02 and 0.1
    // gives -20; music lies 8 lower. Below 0.1 both drop straight to -80, without the extra 8 for
    // music.
    const float cases[][3] = {{1, -8, 0}, {0.5f, -14.02f, -6.02f}, {0.1f, -28, -20}, {0.0999f, -80, -80}};
    for (const auto& [slider, musicLevel, effectsLevel] : cases) {
        audio.ChangeMusicVolume(slider);
        audio.ChangeEffectsVolume(slider);
        EXPECT_NEAR(music.GetFloat("AudioVolume"), musicLevel, 0.01f);
        EXPECT_NEAR(effects.GetFloat("AudioVolume"), effectsLevel, 0.01f);
    }
    // The switch has its own level of -5, not the slider's -8 at full, and leaves the effects at
    // the -80 of the last case.
    audio.ToggleMusic(true);
    EXPECT_EQ(music.GetFloat("AudioVolume"), -5);
    EXPECT_EQ(effects.GetFloat("AudioVolume"), -80);

    Shared.BalanceData->CutOffCurve = Curve::Linear({0, 0.2f}, {1, 1});
    // Openness is held between 0 and 1 and multiplies the curve's value as well as the 22000 top.
    // At 0.5 the curve gives 0.6, and 0.5 times 0.6 times 22000 is 6600.
    for (const auto& [openness, hertz] : {std::pair{-1.0f, 0.0f}, {0.5f, 6600.0f}, {2.0f, 22000.0f}}) {
        audio.MusicSetLowpassCutoff(openness);
        EXPECT_NEAR(music.GetFloat("LowpassCutoff"), hertz, 0.1f);
    }
}

TEST_F(Services, TheFirstSoundOfANamePlaysWithinItsSpreadAndAnUnknownOneWarns) {
    const Sound horn{.name = "horn",
                     .clip = Content::Load<AudioClip>("clips/explosion.wav"),
                     .volume = 0.5f,
                     .volumeVariance = 0.4f,
                     .pitch = 2,
                     .pitchVariance = 0};
    // Filled in before the service is built, because horn has no source of its own and one is read
    // right afterwards. The same name in both lists lets the test see that the one in uiSounds
    // plays.
    Shared.AudioData->battleSounds = Shared.AudioData->uiSounds = {horn};
    const AudioService audio{Shared};
    const AudioSource& source = *Shared.AudioData->uiSounds[0].source;
    std::vector<float> volumes;
    for (int play = 0; play < 200; ++play) {
        audio.Play("horn");
        volumes.push_back(source.Volume);
    }
    // The variance is relative and spans both sides: 0.5 times 1 plus or minus half of 0.4 gives
    // 0.4 to 0.6. With 200 plays, the extremes come within 0.01 of these ends almost surely.
    EXPECT_NEAR(std::ranges::min(volumes), 0.4f, 0.01f);
    EXPECT_NEAR(std::ranges::max(volumes), 0.6f, 0.01f);
    EXPECT_TRUE(source.Pitch == 2.0f && source.IsPlaying() && !Shared.AudioData->battleSounds[0].source->IsPlaying());

    Run.Log.Expect("not found");
    // Names are case-sensitive, so the capital letter makes this an unknown sound.
    audio.Stop("Horn");
    EXPECT_EQ(Run.Log.Count("Sound: Horn not found!"), 1);
    audio.Stop("horn");
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Services, ExactlyTheCameraAskedForIsLive) {
    const SceneObject& scene = Run.Place(R"({SceneData: {CameraSceneData: {Cameras: {Ride: Ride, Nitro: Nitro}}},
        Children: [{Name: Ride, VirtualCamera: {}}, {Name: Nitro, VirtualCamera: {}}, {Name: Car}]})");
    const auto live = [&] { return std::pair{scene.Child(0).IsActiveSelf(), scene.Child(1).IsActiveSelf()}; };
    CameraService cameras{*this};
    cameras.Watch(CameraType::Ride, scene.Child(2));
    // The delayed switch stays pending although another camera is set right after it, and takes
    // over once its second has passed.
    cameras.SetCameraAtTime(CameraType::Nitro, &scene.Child(2), nullptr, 1.0f);
    // Passing null here clears the target that Watch gave the Ride camera.
    cameras.SetCamera(CameraType::Ride, nullptr, nullptr, true);
    Run.Wait(0.9f);
    EXPECT_EQ(live(), std::pair(true, false));
    EXPECT_FALSE(cameras.GetCurrentVC().Follow);
    Run.Wait(0.2f);
    EXPECT_EQ(live(), std::pair(false, true));
    EXPECT_EQ(cameras.GetCurrentVC().Follow, &scene.Child(2));
}

TEST_F(Services, SlowMotionRampsInRealTimeAndThenLetsGo) {
    // The service is a temporary and is gone after this line, yet the ramp goes on. It starts at
    // scale 0, where a ramp measured in game time would never advance. Halfway through its 0.5
    // seconds the scale is half of 0.8.
    SlowMotionService{*this}.StartSlowMotion(0.0f, 0.8f, 0.5f);
    Run.Wait(0.25f);
    EXPECT_NEAR(Time::Scale(), 0.4f, 0.03f);
    Run.Wait(0.3f);
    EXPECT_NEAR(Time::Scale(), 0.8f, 0.03f);
    EXPECT_EQ(Scheduler::Get().RoutineCount(), 0);
}

TEST_F(Services, ADebugLineListsAnEntitysComponents) {
    DebugService::LogWithGoAndEcsInfo("Hit", Run.Place("Name: Crate"), World.NewEntity().Add<DeadState>());
    EXPECT_EQ(Run.Log.Count("Hit [Crate] Client.DeadState:"), 1);
}

// Stores the mixers before it awaits the load that fails, so the test can check both outcomes. The
// pointer must stay valid until the routine has ended.
Task<> LoadMixers(AssetLoadService::Handle<AudioMixer>* mixers) {
    *mixers = co_await AssetLoadService::LoadAssets<AudioMixer>("config/mixers");
    co_await AssetLoadService::LoadAsset<AudioMixer>("config/no_such_mixer.yaml");
}

TEST_F(Services, AssetsLoadByLabelAndAFailureSurfacesWhereItIsAwaited) {
    Run.Log.Expect("no_such_mixer");
    AssetLoadService::Handle<AudioMixer> mixers;
    StartRoutine(LoadMixers(&mixers));
    Run.Wait(0.5f);
    ASSERT_EQ(mixers.size(), Content::FilesIn("config/mixers").size());
    EXPECT_EQ(Run.Log.Count("no_such_mixer"), 1);

    // A weak pointer does not keep the mixer alive, so it expires only if the release dropped the
    // last owner.
    const std::weak_ptr<AudioMixer> watched = mixers.at(0).Share();
    AssetLoadService::ReleaseAssets(mixers);
    EXPECT_TRUE(watched.expired());
}

} // namespace
} // namespace Testing
