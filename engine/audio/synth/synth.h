#pragma once

#include "engine/audio/sample_buffer.h"
#include "engine/audio/synth/synth_sound.h"

namespace engine::audio {

// A small synthesiser for the game's noises and simple tones (rolling, whooshes, clicks, bursts):
// renders a SynthSound offline into mono float samples at 48 kHz. Deterministic: the noise comes from
// the sound's own seed (each layer draws from its own generator, seeded from the sound's seed
// and the layer's index, so adding a layer leaves the others unchanged), and nothing depends on
// earlier renders.
class Synth {
public:
    static constexpr int SAMPLE_RATE = 48000;
    // Filter cutoffs are recomputed this often while they sweep, in frames (0.33 ms).
    static constexpr int CONTROL_FRAMES = 16;
    // Sounds longer than this are cut (a guard against runaway allocations), in seconds.
    static constexpr double MAX_LENGTH = 60.0;

    static SampleBuffer Render(const SynthSound& sound);
};

}  // namespace engine::audio
