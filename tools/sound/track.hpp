#pragma once

#include "sound/field.hpp"
#include "sound/layer.hpp"
#include "sound/notation.hpp"
#include "sound/signal.hpp"

#include <map>
#include <utility>
#include <vector>

namespace SoundTool {

/// Turns beats into seconds.
struct Groove {
    double BeatSeconds = 0.5;
    double Swing = 0.5;    ///< The share of a pair of notes that the first one takes; 0.5 is straight.
    double SwingBeats = 1; ///< The length of such a pair.

    double SecondsAt(double beat) const;
};

/// One player of a score: an instrument, what it has played so far, and its place in the mix.
class Track {
public:
    Track(const Field& field, const Field& instruments, const Groove& groove);

    void Play(const Field& line, const Progression& chords, double firstBeat);

    /// All that was played, with its echo, at the track's level. Levels are measured, not trusted, so that a
    /// change of instrument keeps the balance.
    Signal Mixdown() const;

    float Pan() const { return _pan; }
    float Reverb() const { return _reverb; }

private:
    const Signal& Voice(float frequency, double seconds);
    void ApplyPump(Signal& signal) const;

    Groove _groove;
    std::vector<Layer> _layers;
    Key _lowest = 0;
    float _level;
    float _pan;
    float _reverb;
    float _echo;
    float _strum;
    float _pump;
    Noise _touch{1};
    std::map<std::pair<float, std::size_t>, Signal> _voices; ///< By frequency and length: most notes come again.
    Signal _played;
};

} // namespace SoundTool
