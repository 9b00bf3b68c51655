#include "engine/audio/synth/envelope.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {
namespace {

// Exponential fall from `from` to `to` as `x` runs 0..1, touching `to` exactly at 1.
double Fall(double from, double to, double x) {
    constexpr double FLOOR = 0.001;  // -60 dB
    const double shape = (std::pow(FLOOR, std::clamp(x, 0.0, 1.0)) - FLOOR) / (1.0 - FLOOR);
    return to + (from - to) * shape;
}

}  // namespace

double Envelope::LevelAt(double time, double gate) const {
    if (time < 0.0) {
        return 0.0;
    }
    const double held = std::max(0.0, gate);
    const double sustainLevel = std::clamp(sustain, 0.0, 1.0);
    // The level while the gate is open.
    const auto opened = [&](double t) {
        if (t < attack) {
            return t / attack;
        }
        if (t < attack + decay) {
            return Fall(1.0, sustainLevel, (t - attack) / decay);
        }
        return sustainLevel;
    };
    if (time < held) {
        return opened(time);
    }
    if (release <= 0.0 || time >= held + release) {
        return 0.0;
    }
    return Fall(opened(held), 0.0, (time - held) / release);
}

double Envelope::End(double gate) const { return std::max(0.0, gate) + std::max(0.0, release); }

}  // namespace engine::audio
