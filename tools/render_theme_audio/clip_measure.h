#pragma once

#include "engine/audio/audio_clip.h"

namespace tools {

// What a person checks by ear, in numbers: loudness, headroom, how fast an effect speaks, and
// for a loop whether its end runs into its start without a click or a jump in level.
struct ClipMeasure {
    double seconds = 0.0;
    float peak = 0.0f;         // largest |sample|, 0..1 (0.99 and above: clipping)
    double rmsDb = -200.0;     // whole-clip RMS, dB full scale
    double attackMs = 0.0;     // time until the signal first reaches half its peak
    // Loops: the step from the last frame to the first, against the 99.9th percentile of all
    // steps between neighbouring frames (at most 1: the seam is no bigger than a step
    // inside the music), and the level of the last 50 ms against the first 50 ms.
    double seamStep = 0.0;
    double seamStepRatio = 0.0;
    double seamLevelDb = 0.0;
};

ClipMeasure Measure(const engine::audio::AudioClip& clip);

}  // namespace tools
