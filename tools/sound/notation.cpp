/*
 * Reads the text notation of a score: bars separated by `|`, each holding signs separated by
 * spaces. `SplitBars` checks the layout and `ForEachSign` gives each sign its beat and length. A
 * `Progression` is built from the chord line first, because `ReadLine` needs it both for the
 * length of the section and to turn degrees and chord signs into keys. Errors are reported through
 * the field that holds the line, and the code relies on `Fail` not returning.
 */
#include "sound/notation.hpp"

#include <cmath>
#include <cstdlib>
#include <fmt/format.h>
#include <iterator>
#include <sstream>
#include <string>

namespace SoundTool {
namespace {

/// A bar is split evenly among its signs, and their number must divide this: a miscounted bar is an error.
constexpr std::size_t kFinestDivision = 96;
// Beats are sums of fractions such as thirds, so a note may land a hair before the chord change it
// belongs to; this pushes it over.
constexpr double kBeatTolerance = 1e-6;
constexpr float kAccent = 1.35f;
constexpr float kGhost = 0.5f;

using Bar = std::vector<std::string>;

std::vector<Bar> SplitBars(const Field& line) {
    std::vector<Bar> bars;
    std::istringstream text{line.Text()};
    for (std::string barText; std::getline(text, barText, '|');) {
        std::istringstream signs{barText};
        Bar bar{std::istream_iterator<std::string>{signs}, {}};
        // `%` repeats the bar before, but only when it stands alone. In the first bar there is
        // nothing to repeat, and it stays an ordinary sign.
        if (bar == Bar{"%"} && !bars.empty()) {
            bar = bars.back();
        }
        // The check for an empty bar must come first, as the modulo would otherwise divide by
        // zero.
        if (bar.empty() || kFinestDivision % bar.size() != 0) {
            line.Fail(fmt::format("has {} signs in bar {}", bar.size(), bars.size() + 1));
        }
        bars.push_back(bar);
    }
    if (bars.empty()) {
        line.Fail("has no bars");
    }
    return bars;
}

/// Calls `visit(sign, beat, beats)` for `count` bars, going round `bars` as often as it takes.
template <class Visit>
void ForEachSign(const std::vector<Bar>& bars, std::size_t count, Visit visit) {
    for (std::size_t index = 0; index < count; ++index) {
        const Bar& bar = bars[index % bars.size()];
        // Eight signs in a bar last half a beat each, three signs a third of the bar.
        const double beats = kBeatsPerBar / static_cast<double>(bar.size());
        for (std::size_t i = 0; i < bar.size(); ++i) {
            visit(bar[i], static_cast<double>(index * kBeatsPerBar) + static_cast<double>(i) * beats, beats);
        }
    }
}

// An empty list is a valid answer, the drum hit `x`; only `nullopt` means that the sign is
// unknown.
std::optional<std::vector<Key>> KeysOf(const std::string& sign, const Note& note, const Progression& chords,
                                       Key lowest) {
    if (sign == "x") {
        return std::vector<Key>{};
    }
    if (sign == "c") {
        return chords.At(note.Beat).Voicing(lowest);
    }
    if (sign == ">") {
        // A leading note, one key below the root of the chord that follows. `ReadLine` asks before
        // any `-` has lengthened the note, so what counts is the chord at the end of the sign
        // itself. In the last place of a section, that is the first chord again.
        return std::vector{chords.At(note.Beat + note.Beats).Root(lowest) - 1};
    }
    const bool isDegree = sign.find_first_not_of("0123456789") == sign.npos;
    const auto key = isDegree ? chords.At(note.Beat).Degree(std::atoi(sign.c_str()), lowest) : ParseKey(sign);
    return key ? std::optional{std::vector{*key}} : std::nullopt;
}

} // namespace

Progression::Progression(const Field& line) {
    const auto bars = SplitBars(line);
    _bars = static_cast<int>(bars.size());
    ForEachSign(bars, bars.size(), [&](const std::string& sign, double beat, double) {
        const auto chord = Chord::Parse(sign);
        if (!chord) {
            line.Fail(fmt::format("has the unknown chord '{}'", sign));
        }
        // The changes are stored in rising order with the first at beat 0, and `At` depends on
        // both.
        _changes.push_back({beat, *chord});
    });
}

const Chord& Progression::At(double beat) const {
    // In a section of two bars, beat 9 becomes 1. The search from the back stops at the latest
    // change that has begun, and the one at beat 0 ends it at the latest.
    const double within = std::fmod(beat + kBeatTolerance, _bars * kBeatsPerBar);
    auto change = _changes.rbegin();
    while (change->Beat > within) {
        ++change;
    }
    return change->To;
}

std::vector<Note> ReadLine(const Field& line, const Progression& chords, Key lowest) {
    const auto bars = SplitBars(line);
    const auto count = static_cast<std::size_t>(chords.Bars());
    if (count % bars.size() != 0) {
        line.Fail(fmt::format("has {} bars, which do not fill a section of {}", bars.size(), count));
    }
    std::vector<Note> notes;
    bool sounding = false;
    ForEachSign(bars, count, [&](std::string sign, double beat, double beats) {
        // `1 - . -` is one note of two beats and then two beats of rest: a `-` holds only what
        // still sounds. Since `sounding` outlives the bar, a note can be held across bar lines.
        if (sign == "-" && sounding) {
            notes.back().Beats += beats;
            return;
        }
        sounding = sign != "." && sign != "-";
        if (!sounding) {
            return;
        }
        Note& note = notes.emplace_back(Note{.Beat = beat, .Beats = beats});
        // The mark has to come off before `KeysOf` sees the sign. The sign is a copy, so the bar
        // keeps its mark for the next time round.
        if (sign.ends_with('!') || sign.ends_with('?')) {
            note.Strength = sign.ends_with('!') ? kAccent : kGhost;
            sign.pop_back();
        }
        const auto keys = KeysOf(sign, note, chords, lowest);
        if (!keys) {
            line.Fail(fmt::format("has the unknown sign '{}'", sign));
        }
        note.Keys = *keys;
    });
    return notes;
}

} // namespace SoundTool
