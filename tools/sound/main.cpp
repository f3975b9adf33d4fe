/*
 * Turns a YAML sound description into a WAV file. A description with a `Tracks` field is rendered
 * as a score on the instruments of the first argument; for the rest that first file is not even
 * opened.
 */
#include "sound/recipe.hpp"
#include "sound/score.hpp"
#include "sound/wave_writer.hpp"

#include <cstdlib>
#include <exception>
#include <fmt/format.h>

int main(int argc, char** argv) {
    using namespace SoundTool;
    if (argc != 4) {
        fmt::print(stderr, "Usage: ashroad_sound INSTRUMENTS.yaml RECIPE_OR_SCORE.yaml OUTPUT.wav\n");
        return EXIT_FAILURE;
    }
    try {
        const Field sound = Field::Load(argv[2]);
        WriteWave(argv[3], sound.Find("Tracks") ? RenderScore(sound, Field::Load(argv[1])) : RenderRecipe(sound));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
