/*
 * Renders a score in three stages. The tracks are created first, then the sections named in
 * `Order` are played one after another, each adding its notes to the tracks from the beat where
 * the previous one ended. Last, the tracks are mixed with one shared room and each channel is
 * filtered and cut, before all are brought to one loudness. The tracks are the state that the
 * sections share, so all of them must exist before the first section plays.
 */
#include "sound/score.hpp"

#include "sound/filter.hpp"
#include "sound/mastering.hpp"
#include "sound/space.hpp"
#include "sound/track.hpp"

#include <cmath>
#include <map>
#include <string>

namespace SoundTool {
namespace {

/// Seconds that the last chord may ring in a piece that does not loop.
constexpr double kRingOut = 1;
// Stops sections that are like each other in a circle. Eight steps of `Like` are still followed;
// the ninth is an error.
constexpr int kDeepestLikeness = 8;

using Tracks = std::map<std::string, Track>;

Field SectionNamed(const Field& name, const Field& sections) {
    const auto section = sections.Find(name.Text());
    if (!section) {
        // The error is raised on the field that holds the name, as there is no section to raise it
        // on.
        name.Fail("names the unknown section " + name.Text());
    }
    return *section;
}

/// A section's own lines, and those it does not replace of the section it is `Like`.
std::map<std::string, Field> LinesOf(const Field& section, const Field& sections, int depth = 0) {
    if (depth > kDeepestLikeness) {
        section.Fail("is like itself");
    }
    std::map<std::string, Field> lines;
    for (const Field& line : section.Members()) {
        lines.emplace(line.Name(), line);
    }
    // `extract` takes `Like` out, so that it is not mistaken for a track later. `merge` leaves
    // names that are already present alone, which is how a section's own lines win over the
    // inherited ones.
    if (auto like = lines.extract("Like")) {
        lines.merge(LinesOf(SectionNamed(like.mapped(), sections), sections, depth + 1));
    }
    return lines;
}

/// Returns the section's length in beats.
int PlaySection(const Field& section, const Field& sections, Tracks& tracks, int firstBeat) {
    auto lines = LinesOf(section, sections);
    // The chords are taken out because every line that remains must name a track, and because they
    // set the length that each line has to fill.
    const auto chordLine = lines.extract("Chords");
    if (!chordLine) {
        section.Fail("has no 'Chords'");
    }
    const Progression chords{chordLine.mapped()};
    for (const auto& [name, line] : lines) {
        const auto track = tracks.find(name);
        if (track == tracks.end()) {
            line.Fail("is not a track");
        }
        track->second.Play(line, chords, firstBeat);
    }
    return chords.Bars() * kBeatsPerBar;
}

Channels MixTracks(const Tracks& tracks, std::size_t channelCount, float roomSeconds) {
    Channels channels(channelCount);
    Signal room;
    for (const auto& [name, track] : tracks) {
        const Signal signal = track.Mixdown();
        // The room is fed before panning, each track by its own share, so a track's place does not
        // change how much room it gets. Even at a share of 0 the room grows to the track's length,
        // so all channels end up equally long.
        MixInto(room, signal, track.Reverb());
        for (std::size_t i = 0; i < channelCount; ++i) {
            // The squares of the two gains add up to 2 at any pan, so a track keeps its power as
            // it moves: the middle gives 1 and 1, hard right 0 and about 1.41.
            const float side = channelCount == 1 ? 0 : i == 0 ? -track.Pan() : track.Pan();
            MixInto(channels[i], signal, std::sqrt(1 + side));
        }
    }
    for (std::size_t i = 0; i < channelCount; ++i) {
        // Each channel hears the same input in a room of its own, which is what gives the
        // reverberation width.
        MixInto(channels[i], Reverberation(room, roomSeconds, i), 1);
    }
    return channels;
}

} // namespace

Channels RenderScore(const Field& score, const Field& instruments) {
    score.Allow({"Tempo", "Swing", "SwingBeats", "Loop", "Stereo", "Room", "Treble", "Tracks", "Sections", "Order"});
    // A tempo of 120 gives beats of half a second.
    const Groove groove{60.0 / score["Tempo"].Number(30, 300), score.NumberOr("Swing", 0.5f, 0.5f, 0.75f),
                        score.NumberOr("SwingBeats", 1, 0.25f, 2)};
    Tracks tracks;
    for (const Field& track : score["Tracks"].Members()) {
        tracks.try_emplace(track.Name(), track, instruments, groove);
    }
    const Field sections = score["Sections"];
    int beats = 0;
    for (const Field& name : score["Order"].Items()) {
        beats += PlaySection(SectionNamed(name, sections), sections, tracks, beats);
    }

    const bool loop = score.Flag("Loop");
    Channels channels = MixTracks(tracks, score.Flag("Stereo") ? 2 : 1, score.NumberOr("Room", 1.5f, 0.1f, 10));
    for (Signal& channel : channels) {
        ApplyFilter(channel, FilterType::Low, score.NumberOr("Treble", 12000, 500, 15000));
        // A loop must last exactly as long as its beats; what rings on beyond them is folded onto
        // the start.
        CutToLength(channel, ToSamples(groove.SecondsAt(beats) + (loop ? 0 : kRingOut)), loop);
    }
    NormaliseLoudness(channels);
    return channels;
}

} // namespace SoundTool
