/*
 * Set turns a filter type and cutoff into coefficients for one shared difference equation, and
 * Process runs each sample through it, remembering the last two inputs and outputs. Set leaves
 * that history alone, so the cutoff can move mid-signal; Reset clears the history but keeps the
 * coefficients.
 */
#include "engine/audio/synth/filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::audio {

void Filter::Set(FilterType type, double cutoff, double q, double sampleRate) {
    type_ = type;
    // Stays below half the sample rate, where the tangent below would blow up; at 48000 Hz the
    // limit is 21600 Hz.
    const double frequency = std::clamp(cutoff, 10.0, 0.45 * sampleRate);
    const double omega = 2.0 * std::numbers::pi * frequency / sampleRate;
    switch (type) {
    case FilterType::None:
        b0_ = 1.0, b1_ = b2_ = a1_ = a2_ = 0.0;
        return;
    case FilterType::LowPass1:
    case FilterType::HighPass1: {
        // Bilinear one-pole: pole at (1 - k) / (1 + k), k = tan(omega / 2).
        const double k = std::tan(omega / 2.0);
        const double pole = (1.0 - k) / (1.0 + k);
        a1_ = -pole;
        // Without second-order terms the shared equation becomes a one-pole filter.
        a2_ = b2_ = 0.0;
        if (type == FilterType::LowPass1) {
            b0_ = b1_ = k / (1.0 + k);
        } else {
            b0_ = 1.0 / (1.0 + k);
            b1_ = -b0_;
        }
        return;
    }
    case FilterType::LowPass:
    case FilterType::HighPass:
    case FilterType::BandPass: {
        // The floor on q keeps the divisor above zero.
        const double alpha = std::sin(omega) / (2.0 * std::max(q, 0.05));
        const double cosine = std::cos(omega);
        // Dividing the others by a0 leaves y[n] with a factor of 1, as Process expects.
        const double a0 = 1.0 + alpha;
        if (type == FilterType::LowPass) {
            b0_ = b2_ = (1.0 - cosine) / 2.0 / a0;
            b1_ = (1.0 - cosine) / a0;
        } else if (type == FilterType::HighPass) {
            b0_ = b2_ = (1.0 + cosine) / 2.0 / a0;
            b1_ = -(1.0 + cosine) / a0;
        } else {
            b0_ = alpha / a0;
            b1_ = 0.0;
            b2_ = -alpha / a0;
        }
        a1_ = -2.0 * cosine / a0;
        a2_ = (1.0 - alpha) / a0;
        return;
    }
    }
}

float Filter::Process(float input) {
    if (type_ == FilterType::None) {
        return input;
    }
    const double x = input;
    double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    if (std::fabs(y) < 1.0e-30) {
        y = 0.0;  // no denormals in the fading tail
    }
    // The older slot is filled first, or the previous input would be lost.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

void Filter::Reset() { x1_ = x2_ = y1_ = y2_ = 0.0; }

}  // namespace engine::audio
