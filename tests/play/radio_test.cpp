/*
 * Listens to the car radio during a ride by looking at the audio source it plays through. A
 * station counts as on air when one of its clips plays without looping and the player's saved wave
 * matches, whereas the noise between stations loops. The tests change station, leave the ride and
 * let tunes run out, checking which of the two is heard.
 */
#include "engine/audio/audio_source.hpp"
#include "engine/content/content.hpp"
#include "game/screens/ride/radio_bar.hpp"
#include "support/game.hpp"

#include <gtest/gtest.h>

namespace Testing {
namespace {

const RadioConfig& Config() {
    return *Content::Load<RadioConfig>("config/radio.yaml");
}

const AudioSource& Radio(const Game& game) {
    // Takes the last source under the container, so a source added after it would be mistaken for
    // the radio.
    return *game.Object("AudioContainer").FindAllInChildren<AudioSource>().back();
}

bool IsOnAir(const Game& game, size_t station) {
    const auto& clips = Config().Stations().at(station).Clips();
    return Radio(game).IsPlaying() && !Radio(game).Loop && std::ranges::count(clips, Radio(game).Clip) == 1 &&
           game.Player().RadioWave == Config().Stations()[station].RadioWave();
}

TEST(Radio, TunesThroughNoiseKeepsItsWaveAndFallsSilentWithTheRide) {
    Game game{AtLevel(1)};
    EXPECT_TRUE(IsOnAir(game, 0));
    game.Tap("previousStation");
    EXPECT_TRUE(IsOnAir(game, 0)) << "there is none before the first";

    game.Tap("nextStation");
    game.Wait(0.3s);
    game.Tap("nextStation"); // Aims at the same neighbour again.
    game.Wait(0.1s);
    // Only 0.4 seconds after the first tap the noise still runs. The second tap must not skip
    // ahead, so station 1 follows and not station 2.
    EXPECT_TRUE(Radio(game).IsPlaying() && Radio(game).Loop);
    EXPECT_EQ(Radio(game).Clip, Config().ChangeStationSound());
    game.Wait(3s);
    EXPECT_TRUE(IsOnAir(game, 1));

    game.Tap("nextStation");
    game.Tap("pauseButton");
    game.Tap("leaveButton");
    // The ride is left while the dial is moving, and the station it was heading for must not start
    // afterwards. The saved wave stays that of station 1.
    game.Wait(5s);
    EXPECT_FALSE(Radio(game).IsPlaying());

    game.Restart();
    game.StartRide();
    EXPECT_TRUE(IsOnAir(game, 1));
}

TEST(Radio, AWaveWithoutAStationFallsBackToTheFirstWhichPlaysTuneAfterTune) {
    Game game{AtLevel(1).WithStrongCar().With([](SharedData& data) { data.PlayerData->RadioWave = 999; })};
    ASSERT_TRUE(IsOnAir(game, 0));
    // Has to be a copy: a reference would follow the source to its next clip and the condition
    // below would never hold.
    const Asset<AudioClip> first = Radio(game).Clip;
    game.RideUntil({"the next tune plays", [&first](Game& game) { return Radio(game).Clip != first; }}, 90s);
    EXPECT_TRUE(IsOnAir(game, 0));
}

TEST(Radio, ATuneThatEndsWhileTheDialMovesDoesNotCutIntoTheNoise) {
    Game game{AtLevel(1).WithStrongCar()};
    const double tuneEnds = Time::Now() + Radio(game).Clip->Length();
    game.RideUntil({"the tune is nearly over", [tuneEnds](Game&) { return Time::Now() > tuneEnds - 0.4; }}, 90s);
    game.Tap("nextStation");
    const Asset<AudioClip> noise = Radio(game).Clip;
    // Tuning began with about 0.4 seconds of the tune left, so this wait goes some 0.3 seconds
    // past its end, when a next tune might have cut in.
    game.Wait(700ms);
    EXPECT_TRUE(Radio(game).Clip == noise);
}

} // namespace
} // namespace Testing
