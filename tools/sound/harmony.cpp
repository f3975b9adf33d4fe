/*
 * Translates the names of notes and chords into semitone numbers and those into frequencies.
 * `ParseKey` and `Chord::Parse` both take the note name off the front of their text and interpret
 * what is left, as an octave or as a quality. A chord keeps its root and intervals without an
 * octave, and its methods fold them to where the caller wants them.
 */
#include "sound/harmony.hpp"

#include <algorithm>
#include <cmath>
#include <map>

namespace SoundTool {
namespace {

constexpr int kOctave = 12;
constexpr Key kConcertA = 69;
/// A chord of this many notes leaves its root to the bass.
constexpr std::size_t kRootlessSize = 5;

/// Takes a letter with its sharp or flat off the front of `text`, as semitones above C.
std::optional<int> TakeNoteName(std::string_view& text) {
    // The position in this string is the number of semitones above C, with the spaces standing in
    // for the black keys: F is at 5.
    const std::size_t letter = text.empty() ? text.npos : std::string_view{"C D EF G A B"}.find(text.front());
    if (letter == text.npos) {
        return std::nullopt;
    }
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    text.remove_prefix(accidental == 0 ? 0 : 1);
    return static_cast<int>(letter) + accidental;
}

// The remainder of a negative number is negative, so an octave is added and the remainder taken
// again. For 48 and 4, -44 leaves -8, which becomes 4, so the result is 52.
Key FoldAbove(Key lowest, int semitones) {
    return lowest + ((semitones - lowest) % kOctave + kOctave) % kOctave;
}

} // namespace

std::optional<Key> ParseKey(std::string_view text) {
    const auto name = TakeNoteName(text);
    if (!name || text.size() != 1 || text[0] < '0' || text[0] > '8') {
        return std::nullopt;
    }
    // The added octave puts C4 at 60, and `Bb5` becomes 10 + 72 = 82.
    return *name + (text[0] - '0' + 1) * kOctave;
}

float FrequencyOf(Key key) {
    // Each 12 semitones double the frequency: 69 gives 440 and 81 gives 880.
    return 440 * std::exp2(static_cast<float>(key - kConcertA) / kOctave);
}

std::optional<Chord> Chord::Parse(std::string_view text) {
    // `Degree` reads these by position, so the order matters. In `sus4` its 3 is the fourth, and
    // in `6` its 7 is the sixth.
    static const std::map<std::string_view, std::vector<int>> kQualities{
        {"", {0, 4, 7}},           {"m", {0, 3, 7}},         {"sus4", {0, 5, 7}},       {"6", {0, 4, 7, 9}},
        {"m6", {0, 3, 7, 9}},      {"7", {0, 4, 7, 10}},     {"m7", {0, 3, 7, 10}},     {"maj7", {0, 4, 7, 11}},
        {"m7b5", {0, 3, 6, 10}},   {"9", {0, 4, 7, 10, 14}}, {"m9", {0, 3, 7, 10, 14}}, {"maj9", {0, 4, 7, 11, 14}},
        {"7b9", {0, 4, 7, 10, 13}}};
    const auto root = TakeNoteName(text);
    // Works only after the root is taken off: `F#m7b5` leaves `m7b5`, and `Bb` leaves the empty
    // name of a major triad.
    const auto quality = kQualities.find(text);
    if (!root || quality == kQualities.end()) {
        return std::nullopt;
    }
    Chord chord;
    chord._root = *root;
    chord._intervals = quality->second;
    return chord;
}

Key Chord::Root(Key lowest) const {
    return FoldAbove(lowest, _root);
}

std::optional<Key> Chord::Degree(int degree, Key lowest) const {
    const Key root = Root(lowest);
    switch (degree) {
    case 1: return root;
    case 3: return root + _intervals[1];
    case 5: return root + _intervals[2];
    case 7: return root + (_intervals.size() > 3 ? _intervals[3] : kOctave);
    case 8:
    case 10:
    // 8, 10 and 12 become 1, 3 and 5, which have a result for any parsed chord, so it can be
    // dereferenced.
    case 12: return *Degree(degree - 7, lowest) + kOctave;
    default: return std::nullopt;
    }
}

std::vector<Key> Chord::Voicing(Key lowest) const {
    std::vector<Key> keys;
    for (std::size_t i = _intervals.size() >= kRootlessSize ? 1 : 0; i < _intervals.size(); ++i) {
        keys.push_back(FoldAbove(lowest, _root + _intervals[i]));
    }
    // Folding breaks the ascending order: A9 above 60 gives 61, 64, 67 and 70 only once sorted.
    std::ranges::sort(keys);
    return keys;
}

} // namespace SoundTool
