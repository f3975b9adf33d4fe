/*
 * Renders one note of an instrument by summing its layers. For each repeat of each layer,
 * `RenderLayer` settles how long the note sounds, has `RenderTone` make the raw tone of that
 * length, and then shapes it with envelope and drive. `RenderTone` updates pitch, filters and
 * wobble once per control block and runs the oscillator for each sample. The output depends only
 * on the arguments, which lets a caller keep and reuse a voice.
 */
#include "sound/voice.hpp"

#include <algorithm>
#include <cmath>

namespace SoundTool {
namespace {

/// Sweeps and vibrato are worked out once for this many samples.
constexpr std::size_t kControlBlock = 8;
constexpr float kSampleTime = 1.0f / kSampleRate;

// One slow sine, read either as vibrato or as tremolo. With a depth of 0 it never moves, and both
// readings stay at exactly 1.
class WobbleState {
public:
    explicit WobbleState(const Wobble& wobble) : _wobble(wobble) {}

    /// Moves on by one control block.
    void Advance(float seconds) {
        if (_wobble.Depth > 0) {
            // Adding up turns, instead of multiplying rate by time, keeps the wave free of jumps
            // when the rate changes. The wrap to one turn keeps the float precise in long notes.
            _turns = std::fmod(_turns + _wobble.Rate.At(seconds) * kControlBlock * kSampleTime, 1.0f);
            // The wobble grows in evenly until `Onset`. An onset of 0 never takes the dividing
            // branch.
            _depth = _wobble.Depth * (seconds < _wobble.Onset ? seconds / _wobble.Onset : 1);
            _sine = std::sin(kTurn * _turns);
        }
    }

    // The depth is in semitones: a depth of 1 raises the pitch by about 6 percent at the crest.
    float AsPitchRatio() const { return std::exp2(_depth * _sine / 12); }
    // Tremolo only takes away: a depth of 0.4 moves the gain between 0.6 and 1.
    float AsGain() const { return 1 - _depth * 0.5f * (1 - _sine); }

private:
    // A reference, so the layer must outlive this object.
    const Wobble& _wobble;
    float _turns = 0;
    float _depth = 0;
    float _sine = 0;
};

/// The oscillator through its filters, with vibrato and tremolo.
Signal RenderTone(const Layer& layer, float noteFrequency, std::size_t length, std::uint32_t seed) {
    Oscillator oscillator{layer.Wave, layer.Width, seed};
    Oscillator modulator{Waveform::Sine, 0, seed};
    WobbleState vibrato{layer.Vibrato};
    WobbleState tremolo{layer.Tremolo};
    std::vector<Filter> filters;
    for (const Band& band : layer.Filters) {
        filters.emplace_back(band.Type);
    }

    Signal tone(length);
    for (std::size_t block = 0; block < length; block += kControlBlock) {
        const float seconds = static_cast<float>(block) * kSampleTime;
        vibrato.Advance(seconds);
        tremolo.Advance(seconds);
        for (std::size_t i = 0; i < filters.size(); ++i) {
            filters[i].Tune(layer.Filters[i].Cutoff.At(seconds), layer.Filters[i].Resonance);
        }
        const float frequency = noteFrequency * layer.Pitch.At(seconds) * vibrato.AsPitchRatio();
        // The index is in radians, while the oscillator takes its push in turns.
        const float fmTurns = layer.Fm.Index.At(seconds) / kTurn;
        for (std::size_t i = block; i < std::min(block + kControlBlock, length); ++i) {
            const float push = fmTurns > 0 ? fmTurns * modulator.Next(frequency * layer.Fm.Ratio, 0) : 0;
            const float raw = oscillator.Next(frequency, push);
            float filtered = filters.empty() ? raw : 0;
            // The filters stand side by side: each gets the raw sample and their outputs add up.
            // Without filters the raw sample passes through.
            for (Filter& filter : filters) {
                filtered += filter.Next(raw);
            }
            tone[i] = filtered * tremolo.AsGain();
        }
    }
    return tone;
}

Signal RenderLayer(const Layer& layer, float frequency, float seconds, std::uint32_t seed) {
    const Envelope& shape = layer.Shape;
    float hold = layer.Hold > 0 ? layer.Hold : seconds;
    // Without a sustain the level has dropped to a thousandth once attack and decay are over, so
    // rendering any more of the note would be wasted.
    if (shape.Sustain == 0) {
        hold = std::min(hold, shape.Attack + shape.Decay);
    }
    Signal signal = RenderTone(layer, frequency, ToSamples(hold + shape.Release), seed);

    // The factor for one sample, chosen so that `Decay` seconds of them multiply to 0.001. For
    // half a second it is about 0.99957, so close to 1 that the running product is kept in double.
    const double fall = std::pow(0.001, kSampleTime / shape.Decay);
    double aboveSustain = 1 - shape.Sustain;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const float time = static_cast<float>(i) * kSampleTime;
        // The decay waits for the end of the attack. The floor keeps the value from shrinking into
        // denormal numbers, which are slow on many processors.
        aboveSustain = time > shape.Attack ? std::max(aboveSustain * fall, 1e-9) : aboveSustain;
        float sample = signal[i] * (shape.Sustain + static_cast<float>(aboveSustain));
        if (layer.Drive > 0) {
            // Drive acts after the decay but before the attack and release ramps: a note loses its
            // distortion as it decays, while the ramps only change the volume.
            sample = std::tanh(sample * layer.Drive);
        }
        // Before `hold` the release term is above 1 and is capped; from there it falls to 0 over
        // `Release`. As the ramps multiply, a note may be released before its attack is over.
        signal[i] = sample * std::min(time / shape.Attack, 1.0f) * std::min(1 - (time - hold) / shape.Release, 1.0f);
    }
    return signal;
}

} // namespace

Signal RenderVoice(std::span<const Layer> layers, float frequency, float seconds) {
    Signal voice;
    // Each layer and repeat gets the next seed, so their noises differ, yet the same note always
    // sounds the same.
    auto seed = static_cast<std::uint32_t>(frequency * 100);
    for (const Layer& layer : layers) {
        for (int repeat = 0; repeat < layer.Repeats; ++repeat) {
            const float start = layer.Start + static_cast<float>(repeat) * layer.Every;
            MixInto(voice, RenderLayer(layer, frequency, seconds, ++seed), layer.Gain, ToSamples(start));
        }
    }
    return voice;
}

} // namespace SoundTool
