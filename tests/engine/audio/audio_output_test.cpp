/*
 * Checks audio mostly by measuring the mixed signal. WithLoopback selects the mode in which the
 * tests take the mix themselves through PullMix and MixLevel; Playing places an object with a
 * source, starts it and returns the source, a reference that lasts only as long as the object. The
 * last test leaves loopback out and follows playback by the unscaled clock.
 */
#include "engine/audio/audio_output.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/content/content.hpp"
#include "engine/core/time.hpp"
#include "support/sound_level.hpp"
#include "support/test_run.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

using Testing::TestRun;

void WithLoopback(RuntimeOptions& options) {
    options.Audio = AudioMode::Loopback;
}

AudioSource& Playing(TestRun& run, const std::string& fields) {
    auto& source = run.Place("AudioSource: {" + fields + "}").GetComponent<AudioSource>();
    source.Play();
    return source;
}

TEST(AudioOutput, VolumeMuteAndLowPassOfAParentMixerChangeWhatIsPlaying) {
    // The static lies mostly above 1 kHz, but for a whistle; the engine lies below 300 Hz.
    struct Case {
        std::string Clip;
        const char* Parameter;
        float Value;
        float Least; ///< Of the level before.
        float Most;
    };
    // -14.02 lies 6.02 dB below the -8 set first, which is a factor of about 0.5, hence the bounds
    // 0.49 and 0.51.
    const Case cases[] = {
        {"radio_tuning", "AudioVolume", -14.02f, 0.49f, 0.51f},
        {"radio_tuning", "AudioVolume", -80, 0, 0},
        {"radio_tuning", "LowpassCutoff", 21000, 0.98f, 1.01f},
        {"radio_tuning", "LowpassCutoff", 500, 0.2f, 0.4f},
        {"car", "LowpassCutoff", 500, 0.9f, 1.01f},
        {"car", "LowpassCutoff", 0, 0, 0},
    };
    for (const Case& test : cases) {
        // Each measurement builds a fresh run with the same start, so the two levels differ by the
        // one parameter only.
        const auto levelAfter = [&test](bool isChanged) {
            TestRun run{WithLoopback};
            const auto music = Content::Load<AudioMixer>("config/mixers/music.yaml");
            music->SetFloat("AudioVolume", -8);
            Playing(run, "Clip: clips/" + test.Clip + ".wav, Mixer: config/mixers/radio.yaml");
            run.Step();
            // Some sound is mixed before the change, so that the change meets a clip already under
            // way.
            AudioOutput::PullMix(0.1f);
            if (isChanged) {
                music->SetFloat(test.Parameter, test.Value);
            }
            run.Step();
            return Testing::MixLevel();
        };
        const float share = levelAfter(true) / levelAfter(false);
        EXPECT_GE(share, test.Least) << test.Clip << ' ' << test.Parameter << ' ' << test.Value;
        EXPECT_LE(share, test.Most) << test.Clip << ' ' << test.Parameter << ' ' << test.Value;
    }
}

TEST(AudioOutput, ATuneThatIsReadInPiecesLoopsAfterItsWholeLength) {
    TestRun run{WithLoopback};
    const float length = Playing(run, "Clip: clips/ost_menu.wav, Loop: true").Clip->Length();
    run.Wait(1.0f);
    const float opening = Testing::MixLevel(0.4f);
    AudioOutput::PullMix(2.5f);
    // A later passage must differ in level by more than 1 percent, or the match after the loop
    // would prove nothing.
    EXPECT_GT(std::abs(Testing::MixLevel(0.4f) - opening), opening * 0.01f);
    AudioOutput::PullMix(length - 3.5f);
    EXPECT_NEAR(Testing::MixLevel(0.4f), opening, opening * 0.01f);
}

TEST(AudioOutput, ALoopSoundsUntilItIsStoppedOrItsObjectGoes) {
    TestRun run{WithLoopback};
    AudioSource& source = Playing(run, "Clip: clips/ui_click.wav, Loop: true");
    run.Step();
    EXPECT_GT(Testing::MixLevel(), 0.02f);
    source.Stop();
    EXPECT_EQ(Testing::MixLevel(), 0.0f);

    source.Play();
    run.Step();
    EXPECT_GT(Testing::MixLevel(), 0.02f);
    source.Owner().Destroy();
    run.Step();
    EXPECT_EQ(Testing::MixLevel(), 0.0f);
}

TEST(AudioOutput, APileOfExplosionsDoesNotClip) {
    TestRun run{WithLoopback};
    // Twelve copies of one clip, started in the same frame, add up; the mix must stay loud and yet
    // within full scale.
    for (int count = 0; count < 12; ++count) {
        Playing(run, "Clip: clips/explosion.wav");
    }
    run.Step();
    const auto [lowest, highest] = std::ranges::minmax(AudioOutput::PullMix(1));
    EXPECT_GT(highest, 0.5f);
    EXPECT_LE(std::max(highest, -lowest), 1.001f);
}

TEST(AudioSource, WithoutADeviceItPlaysForItsLengthOfUnscaledTime) {
    TestRun run;
    Time::SetScale(0);
    AudioSource& source = Playing(run, "Clip: clips/car.wav, Pitch: 2");
    // Pitch 2 runs through the clip twice as fast, so it lasts half its length.
    const float seconds = source.Clip->Length() / 2;
    run.Wait(seconds / 2);
    // Playing again must start from the beginning: otherwise the clip would be over after another
    // half of its time, and not still sounding seconds - 0.1 later.
    source.Play();
    run.Wait(seconds - 0.1f);
    EXPECT_TRUE(source.IsPlaying());
    run.Wait(0.2f);
    EXPECT_FALSE(source.IsPlaying());

    source.Loop = true;
    source.Play();
    run.Wait(seconds * 3);
    EXPECT_TRUE(source.IsPlaying());
}

} // namespace
} // namespace Engine
