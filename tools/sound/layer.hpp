#pragma once

#include "sound/field.hpp"
#include "sound/filter.hpp"
#include "sound/oscillator.hpp"

#include <vector>

namespace SoundTool {

/// A positive value that changes with time. It moves between its points by equal ratios, as pitch is heard.
struct Sweep {
    struct Point {
        float Seconds;
        float Value;
    };
    std::vector<Point> Points;

    float At(float seconds) const;
};

/// Times in seconds. Attack and release are straight lines, so equal ones cross-fade where a loop wraps.
struct Envelope {
    float Attack = 0.002f;
    float Decay = 1; ///< Until the part above the sustain level has fallen by 60 dB.
    float Sustain = 0;
    float Release = 0.02f;
};

/// A sine that pushes the oscillator's phase: bells, electric pianos and growls.
struct Modulator {
    float Ratio = 1; ///< Of the oscillator's frequency.
    Sweep Index;     ///< In radians.
};

/// A slow sine on the pitch (depth in semitones) or on the level (depth from 0 to 1).
struct Wobble {
    Sweep Rate;
    float Depth = 0;
    float Onset = 0; ///< Seconds until it is at full depth.
};

struct Band {
    FilterType Type = FilterType::Low;
    Sweep Cutoff;
    float Resonance = 0.7f;
};

/// One strand of a sound: oscillator, filters, envelope, drive. Effects and instruments are stacks of these.
struct Layer {
    Waveform Wave = Waveform::Sine;
    Sweep Pitch; ///< In hertz; where a note is played, a multiple of the note's frequency.
    float Width = 0.5f;
    float Gain = 1;
    float Start = 0;
    float Hold = 0; ///< Seconds until the release; 0 holds as long as the note or the effect.
    int Repeats = 1;
    float Every = 0;
    float Drive = 0;
    Envelope Shape;
    Modulator Fm;
    Wobble Vibrato;
    Wobble Tremolo;
    std::vector<Band> Filters; ///< Side by side and summed, so that two narrow bands make a vowel.
};

std::vector<Layer> ReadLayers(const Field& list);

} // namespace SoundTool
