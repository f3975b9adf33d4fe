/*
 * Renders the layers of a recipe once, without pitch, adds reverberation if asked to, and masters
 * the result as a single channel.
 */
#include "sound/recipe.hpp"

#include "sound/mastering.hpp"
#include "sound/space.hpp"
#include "sound/voice.hpp"

namespace SoundTool {

Channels RenderRecipe(const Field& recipe) {
    recipe.Allow({"Length", "Loop", "Reverb", "Room", "Layers"});
    const float seconds = recipe["Length"].Number(0.01f, 60);

    Signal signal = RenderVoice(ReadLayers(recipe["Layers"]), kUnpitched, seconds);
    if (const float reverb = recipe.NumberOr("Reverb", 0, 0, 2); reverb > 0) {
        // The room has to be added before the cut, so that a loop's reverberation also runs on
        // into its start.
        MixInto(signal, Reverberation(signal, recipe.NumberOr("Room", 0.8f, 0.1f, 10), 0), reverb);
    }
    CutToLength(signal, ToSamples(seconds), recipe.Flag("Loop"));

    Channels channels{signal};
    NormalisePeak(channels);
    return channels;
}

} // namespace SoundTool
