/*
 * Looks a sound up by name in the lists of the game's audio data and tells whether its source is
 * playing; the first list that has the name decides.
 */
#pragma once

#include "game/data/audio_data.hpp"
#include "support/game.hpp"

#include <algorithm>

namespace Testing {

inline bool IsPlaying(const Game& game, std::string_view name) {
    const AudioData& audio = *game.Data().AudioData;
    for (const auto* list :
         {&audio.sounds, &audio.soundtrackSounds, &audio.uiSounds, &audio.shootingLevelSounds, &audio.battleSounds}) {
        if (const auto sound = std::ranges::find(*list, name, &Sound::name); sound != list->end()) {
            return sound->source->IsPlaying();
        }
    }
    // Throwing keeps a misspelt name from passing as a silent sound.
    throw std::invalid_argument("There is no sound " + std::string{name} + ".");
}

} // namespace Testing
