#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/synth/curve.h"
#include "engine/audio/synth/envelope.h"
#include "engine/audio/synth/filter.h"

namespace engine::audio {

enum class Waveform { White, Pink, Brown, Sine, Triangle, Square, Saw };

// One voice of a synthesised effect: a source (noise or oscillator), shaped by an envelope,
// coloured by a filter whose cutoff can sweep, optionally pulsed by a tremolo.
struct SynthLayer {
    Waveform waveform = Waveform::White;
    Curve frequency = 440.0;   // Hz, oscillators only
    double level = 1.0;        // peak gain of the layer
    double start = 0.0;        // seconds into the sound when the layer begins
    double gate = 1.0;         // seconds the envelope is held before its release
    Envelope envelope;
    FilterType filter = FilterType::None;
    Curve cutoff = 1000.0;     // Hz
    double q = 0.707;          // resonance of the biquad filters
    // Amplitude pulsing: the level dips by up to `tremoloDepth` (0..1) `tremoloRate` times a
    // second. For a looping sound, choose a rate that fits a whole number of times in it.
    double tremoloRate = 0.0;
    double tremoloDepth = 0.0;
};

// A whole effect, rendered to a mono clip by Synth::Render.
struct SynthSound {
    double length = 1.0;  // seconds of the clip
    std::vector<SynthLayer> layers;
    std::uint64_t seed = 1;  // noise seed: the same seed renders the same samples
    // A loop: the clip is exactly `length` long and its end is cross-faded into its start over
    // `crossfade` seconds, so it repeats without a click. Layers of a loop should be held for
    // the whole length (gate >= length) so the sound is steady across the seam.
    bool loop = false;
    double crossfade = 0.05;
    // More than 0: the render is scaled so its peak is exactly this; 0: layers keep their levels.
    double peak = 0.0;
};

}  // namespace engine::audio
