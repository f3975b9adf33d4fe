#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace SoundTool {

/// A pitch in semitones, with C4 at 60.
using Key = int;

/// Reads a note such as `C4`, `F#3` or `Bb5`.
std::optional<Key> ParseKey(std::string_view text);

float FrequencyOf(Key key);

class Chord {
public:
    /// Reads a symbol such as `Em`, `Bb`, `A7` or `F#m7b5`.
    static std::optional<Chord> Parse(std::string_view text);

    /// The root, in the octave that starts at `lowest`.
    Key Root(Key lowest) const;

    /// The chord's own 1, 3, 5 or 7 above that root, or 8, 10 or 12 in the octave above. A triad's 7 is its octave.
    std::optional<Key> Degree(int degree, Key lowest) const;

    /// The whole chord folded into the octave that starts at `lowest`, so that its voices move little between chords.
    std::vector<Key> Voicing(Key lowest) const;

private:
    int _root = 0;
    std::vector<int> _intervals;
};

} // namespace SoundTool
