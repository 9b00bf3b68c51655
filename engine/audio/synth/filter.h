#pragma once

namespace engine::audio {

enum class FilterType {
    None,
    LowPass1,   // one-pole low-pass, -6 dB per octave above the cutoff
    HighPass1,  // one-pole high-pass, -6 dB per octave below the cutoff
    LowPass,    // biquad low-pass, -12 dB per octave, resonance from Q
    HighPass,   // biquad high-pass, -12 dB per octave
    BandPass,   // biquad band-pass with 0 dB at the centre; Q sets the width
};

// One filter stage for the synthesiser. Coefficients follow the usual bilinear-transform
// designs (the audio-EQ cookbook for the biquads); state is kept in double so slow sweeps and
// low cutoffs stay clean. Set may be called between any two samples to sweep the cutoff.
class Filter {
public:
    // cutoff in Hz (clamped to 10 Hz .. 0.45 x sampleRate), q > 0 (0.707 = no resonance).
    void Set(FilterType type, double cutoff, double q, double sampleRate);
    float Process(float input);
    // Forgets the signal so far.
    void Reset();

private:
    FilterType type_ = FilterType::None;
    // y[n] = b0 x[n] + b1 x[n-1] + b2 x[n-2] - a1 y[n-1] - a2 y[n-2]
    double b0_ = 1.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
    double x1_ = 0.0, x2_ = 0.0, y1_ = 0.0, y2_ = 0.0;
};

}  // namespace engine::audio
