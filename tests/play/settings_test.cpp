/*
 * Works the sliders and switches of the settings screen and judges most of them by how loud the
 * game plays, not by stored values. Sound goes to a loopback output whose level is measured once
 * the menu has faded in, and a restart shows whether a choice was kept. Music and effects sound
 * together, so one is switched off to hear the other.
 */
#include "engine/widgets/rect_transform.hpp"
#include "support/game.hpp"
#include "support/sound_level.hpp"

#include <gmock/gmock.h>

namespace Testing {
namespace {

constexpr float kSilence = 0.0002f;

Scenario Listening() {
    return InMenu().WithOptions([](RuntimeOptions& options) { options.Audio = AudioMode::Loopback; });
}

void OpenSettings(Game& game) {
    game.Tap("settingsButton");
    game.Wait(500ms);
}

// The value is a fraction of the track: 0.15 ends the drag 15% of the way along, at mid height.
void Slide(Game& game, const std::string& slider, float value) {
    const Rect track = game.Object(slider + "/Fill").GetComponent<RectTransform>().ScreenRect();
    game.Drag(track.Center(), track.At({value, 0.5f}));
}

/// Over several bars, once the menu's sound has faded in. Besides the music, the car's engine idles there.
float Loudness(Game& game) {
    game.Wait(6s);
    return MixLevel(4.0f);
}

TEST(Settings, EachSliderIsHeardAndKept) {
    for (const auto& [slider, otherSwitch] :
         {std::pair{"musicSlider", "effectsButton"}, {"effectsSlider", "musicButton"}}) {
        SCOPED_TRACE(slider);
        Game game{Listening()};
        OpenSettings(game);
        game.Tap(otherSwitch);
        Slide(game, slider, 1.0f);
        // Loudness is measured once, here, at full volume. The matcher keeps a third of it as the
        // upper limit and silence as the lower, so a slider that mutes fails too.
        const auto isQuieter = testing::AllOf(testing::Gt(kSilence), testing::Lt(Loudness(game) / 3.0f));

        Slide(game, slider, 0.15f);
        EXPECT_THAT(Loudness(game), isQuieter);
        game.Restart();
        EXPECT_THAT(Loudness(game), isQuieter);
    }
}

TEST(Settings, WhatIsSwitchedOffStaysOffUntilThePlayerWantsItBack) {
    Game game{Listening()};
    OpenSettings(game);
    for (const char* button : {"musicButton", "effectsButton", "vibrationButton"}) {
        game.Tap(button);
    }
    EXPECT_LT(Loudness(game), kSilence);

    game.Restart();
    EXPECT_LT(Loudness(game), kSilence);
    OpenSettings(game);
    EXPECT_LT(Loudness(game), kSilence);
    EXPECT_FALSE(game.Player().IsVibrationOn);

    game.Tap("musicButton");
    EXPECT_GT(Loudness(game), kSilence);
    game.Tap("musicButton");
    // Both switches are off at this point, so moving the slider alone has to bring the effects
    // back.
    Slide(game, "effectsSlider", 0.9f);
    EXPECT_GT(Loudness(game), kSilence);
}

TEST(Settings, MusicThatIsOffKeepsTheRadioOffThroughAPause) {
    Game game{AtLevel(1).WithOptions(Listening().Options)};
    game.Tap("pauseButton");
    game.Tap("PauseScreen/settingsButton");
    game.Tap("effectsButton");
    // Effects are off, so this is the music; without it the silence at the end would prove
    // nothing.
    EXPECT_GT(Loudness(game), kSilence);
    game.Tap("musicButton");

    game.Restart();
    game.StartRide();
    game.Tap("pauseButton");
    EXPECT_LT(Loudness(game), kSilence);
}

} // namespace
} // namespace Testing
