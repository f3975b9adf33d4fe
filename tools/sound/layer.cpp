/*
 * Reads the layers of a sound from YAML, with their keys and ranges checked, and evaluates sweeps.
 * `ReadLayers` goes through the list, and `ReadLayer` fills one layer with the help of a reader
 * for each nested part. `ReadSweep` serves pitch, rates, cut-off and index alike, so each can be
 * written as one number or as a list of points. It also secures what `Sweep::At` relies on:
 * positive values and times that do not go back.
 */
#include "sound/layer.hpp"

#include <cmath>

namespace SoundTool {
namespace {

constexpr float kLongestTime = 60;
// Keeps sweep values away from 0, where the ratio between two points would have no meaning.
constexpr float kSmallest = 0.001f;
constexpr float kHighestFrequency = 15000;

Sweep ReadSweep(const Field& field) {
    if (!field.IsList()) {
        // A single number becomes one point, whose value `At` returns for any time.
        return {{{0, field.Number(kSmallest, kHighestFrequency)}}};
    }
    Sweep sweep;
    for (const Field& point : field.Items()) {
        const auto pair = point.Items();
        if (pair.size() != 2) {
            point.Fail("must be a number or a list of [seconds, value]");
        }
        // Times may repeat but not go back. Two points at the same time make a jump, from which
        // the later value holds.
        const float earliest = sweep.Points.empty() ? 0 : sweep.Points.back().Seconds;
        sweep.Points.push_back({pair[0].Number(earliest, kLongestTime), pair[1].Number(kSmallest, kHighestFrequency)});
    }
    return sweep;
}

Wobble ReadWobble(const std::optional<Field>& field) {
    if (!field) {
        // Has a depth of 0 and an empty rate, which `Sweep::At` reads as 0.
        return {};
    }
    field->Allow({"Rate", "Depth", "Onset"});
    return {ReadSweep((*field)["Rate"]), (*field)["Depth"].Number(0, 24), field->NumberOr("Onset", 0, 0, kLongestTime)};
}

Band ReadBand(const Field& field) {
    field.Allow({"Pass", "Cutoff", "Resonance"});
    return {field["Pass"].Choice<FilterType>(
                {{"Low", FilterType::Low}, {"Band", FilterType::Band}, {"High", FilterType::High}}),
            ReadSweep(field["Cutoff"]), field.NumberOr("Resonance", Band{}.Resonance, 0.3f, 50)};
}

Envelope ReadEnvelope(const Field& field) {
    // The defaults come from the struct, so they are stated in one place. The keys lie directly in
    // the layer's map, which is why they are allowed in `ReadLayer` and not here.
    const Envelope usual;
    return {field.NumberOr("Attack", usual.Attack, 0.0001f, kLongestTime),
            field.NumberOr("Decay", usual.Decay, kSmallest, kLongestTime),
            field.NumberOr("Sustain", usual.Sustain, 0, 1),
            field.NumberOr("Release", usual.Release, kSmallest, kLongestTime)};
}

Layer ReadLayer(const Field& field) {
    // Has to name every key read below, including those of the envelope, or a valid file is
    // refused.
    field.Allow({"Wave", "Pitch", "Width", "Gain", "Start", "Hold", "Repeat", "Drive", "Attack", "Decay", "Sustain",
                 "Release", "Fm", "Vibrato", "Tremolo", "Filter"});
    Layer layer;
    layer.Wave = field["Wave"].Choice<Waveform>({{"Sine", Waveform::Sine},
                                                 {"Triangle", Waveform::Triangle},
                                                 {"Saw", Waveform::Saw},
                                                 {"Pulse", Waveform::Pulse},
                                                 {"String", Waveform::String},
                                                 {"Noise", Waveform::Noise},
                                                 {"Crackle", Waveform::Crackle}});
    // Without a pitch the multiple is 1, so a note sounds at its own frequency.
    layer.Pitch = field.Find("Pitch") ? ReadSweep(field["Pitch"]) : Sweep{{{0, 1}}};
    layer.Width = field.NumberOr("Width", layer.Width, 0.02f, 0.98f);
    layer.Gain = field.NumberOr("Gain", layer.Gain, 0, 20);
    layer.Start = field.NumberOr("Start", 0, 0, kLongestTime);
    layer.Hold = field.NumberOr("Hold", 0, 0, kLongestTime);
    layer.Drive = field.NumberOr("Drive", 0, 0, 50);
    layer.Shape = ReadEnvelope(field);
    layer.Vibrato = ReadWobble(field.Find("Vibrato"));
    layer.Tremolo = ReadWobble(field.Find("Tremolo"));
    if (const auto repeat = field.Find("Repeat")) {
        repeat->Allow({"Times", "Every"});
        // Fractions are cut off: 2.7 repeats twice.
        layer.Repeats = static_cast<int>((*repeat)["Times"].Number(1, 100));
        layer.Every = (*repeat)["Every"].Number(kSmallest, kLongestTime);
    }
    if (const auto fm = field.Find("Fm")) {
        fm->Allow({"Ratio", "Index"});
        layer.Fm = {(*fm)["Ratio"].Number(kSmallest, 50), ReadSweep((*fm)["Index"])};
    }
    if (const auto filter = field.Find("Filter")) {
        // Accepts one filter without a list around it. Both cases yield a new vector, which lives
        // as long as the loop.
        for (const Field& band : filter->IsList() ? filter->Items() : std::vector{*filter}) {
            layer.Filters.push_back(ReadBand(band));
        }
    }
    return layer;
}

} // namespace

float Sweep::At(float seconds) const {
    if (Points.empty()) {
        return 0;
    }
    Point from = Points.front();
    for (const Point& to : Points) {
        if (seconds < to.Seconds && from.Seconds < to.Seconds) {
            // Equal times take equal ratios: from 100 at 0 s to 400 at 2 s, the value at 1 s is
            // 100 * 4^0.5 = 200.
            return from.Value * std::pow(to.Value / from.Value, (seconds - from.Seconds) / (to.Seconds - from.Seconds));
        }
        // Reached only before the first point, whose value then holds; after the last point, the
        // last value does.
        if (seconds < to.Seconds) {
            break;
        }
        from = to;
    }
    return from.Value;
}

std::vector<Layer> ReadLayers(const Field& list) {
    std::vector<Layer> layers;
    for (const Field& item : list.Items()) {
        layers.push_back(ReadLayer(item));
    }
    return layers;
}

} // namespace SoundTool
