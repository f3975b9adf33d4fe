#pragma once

#include "sound/field.hpp"
#include "sound/harmony.hpp"

#include <vector>

namespace SoundTool {

constexpr int kBeatsPerBar = 4;

/// The chords of one section, which also give the section its length.
class Progression {
public:
    explicit Progression(const Field& line);

    int Bars() const { return _bars; }

    /// Past the end it starts over.
    const Chord& At(double beat) const;

private:
    struct Change {
        double Beat;
        Chord To;
    };
    std::vector<Change> _changes;
    int _bars = 0;
};

struct Note {
    double Beat = 0; ///< From the start of the section.
    double Beats = 0;
    std::vector<Key> Keys; ///< Empty for a drum hit.
    float Strength = 1;
};

/// Reads one track's line and repeats it to fill the section. Chords and degrees are placed from `lowest` upwards.
std::vector<Note> ReadLine(const Field& line, const Progression& chords, Key lowest);

} // namespace SoundTool
