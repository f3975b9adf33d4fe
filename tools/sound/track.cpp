/*
 * Plays the lines of one track and produces its finished signal. `Play` turns notes into times
 * through the groove, fetches each rendered note from `Voice` and adds it to one long recording,
 * from which `Mixdown` makes a levelled copy with echo and pump. `Play` may be called many times,
 * once per section, and `Mixdown` belongs after the last of them.
 */
#include "sound/track.hpp"

#include "sound/mastering.hpp"
#include "sound/space.hpp"
#include "sound/voice.hpp"

#include <algorithm>
#include <cmath>

namespace SoundTool {
namespace {

constexpr Key kDefaultLowest = 48;
constexpr double kEchoBeats = 0.75;
/// No player strikes twice alike: the spread of a note's strength.
constexpr float kTouchSpread = 0.08f;
/// The share of its written length that a note is held; the rest is the breath before the next.
constexpr double kHeldShare = 0.92;
/// Shares of a beat in which a pumped track ducks, and in which it comes back.
constexpr double kPumpFall = 0.03;
constexpr double kPumpRise = 0.6;

} // namespace

double Groove::SecondsAt(double beat) const {
    double pairs = 0;
    const double within = std::modf(beat / SwingBeats, &pairs);
    const double swung = within < 0.5 ? 2 * within * Swing : 1 - 2 * (1 - within) * (1 - Swing);
    return (pairs + swung) * SwingBeats * BeatSeconds;
}

Track::Track(const Field& field, const Field& instruments, const Groove& groove)
    : _groove(groove), _level(field.NumberOr("Level", 0, -60, 12)), _pan(field.NumberOr("Pan", 0, -1, 1)),
      _reverb(field.NumberOr("Reverb", 0, 0, 2)), _echo(field.NumberOr("Echo", 0, 0, 1)),
      _strum(field.NumberOr("Strum", 0, 0, 1)), _pump(field.NumberOr("Pump", 0, 0, 1)) {
    field.Allow({"Instrument", "Lowest", "Level", "Pan", "Reverb", "Echo", "Strum", "Pump"});
    const auto instrument = instruments.Find(field["Instrument"].Text());
    if (!instrument) {
        field["Instrument"].Fail("names no instrument");
    }
    _layers = ReadLayers(*instrument);
    // Only a `Lowest` that is present can fail to parse, so the error below always has a field to
    // point to.
    const auto lowest = field.Find("Lowest") ? ParseKey(field["Lowest"].Text()) : kDefaultLowest;
    if (!lowest) {
        field["Lowest"].Fail("must be a note such as E2");
    }
    _lowest = *lowest;
}

void Track::Play(const Field& line, const Progression& chords, double firstBeat) {
    for (const Note& note : ReadLine(line, chords, _lowest)) {
        double start = _groove.SecondsAt(firstBeat + note.Beat);
        // The length is the distance between two swung times, so long and short notes of a pair
        // are also held for longer and shorter.
        const double seconds = (_groove.SecondsAt(firstBeat + note.Beat + note.Beats) - start) * kHeldShare;
        const float strength = note.Strength * (1 + kTouchSpread * _touch.Next());
        if (note.Keys.empty()) {
            MixInto(_played, Voice(kUnpitched, seconds), strength, ToSamples(start));
        }
        for (const Key key : note.Keys) {
            MixInto(_played, Voice(FrequencyOf(key), seconds), strength, ToSamples(start));
            // Spreads a chord out: each key starts `Strum` seconds after the one before, with its
            // length unchanged.
            start += _strum;
        }
    }
}

Signal Track::Mixdown() const {
    Signal signal;
    // A track that never played has a loudness of 0, which must not become a divisor.
    if (_played.empty()) {
        return signal;
    }
    MixInto(signal, _played, DecibelsToGain(_level) / Loudness(_played));
    // The echo comes after levelling, so it adds to the set level, and before the pump, so the
    // repeats duck too. Its delay follows the plain beat, without swing.
    if (_echo > 0) {
        MixInto(signal, Echoes(signal, static_cast<float>(kEchoBeats * _groove.BeatSeconds)), _echo);
    }
    if (_pump > 0) {
        ApplyPump(signal);
    }
    return signal;
}

const Signal& Track::Voice(float frequency, double seconds) {
    // The length is keyed in whole samples, so lengths that round alike share one rendering. The
    // returned reference stays good while other voices are added, as a map does not move its
    // elements.
    Signal& voice = _voices[{frequency, ToSamples(seconds)}];
    if (voice.empty()) {
        voice = RenderVoice(_layers, frequency, static_cast<float>(seconds));
    }
    return voice;
}

void Track::ApplyPump(Signal& signal) const {
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double beat = static_cast<double>(i) / kSampleRate / _groove.BeatSeconds;
        const double within = beat - std::floor(beat);
        // The smaller of a steep rise and a slow fall: 0.3 into the beat the duck is 0.5, so a
        // pump of 0.8 leaves a gain of 0.6. From 0.6 of the beat on, the level is back to full.
        const double duck = std::min(within / kPumpFall, std::max(1 - within / kPumpRise, 0.0));
        signal[i] *= 1 - _pump * static_cast<float>(duck);
    }
}

} // namespace SoundTool
