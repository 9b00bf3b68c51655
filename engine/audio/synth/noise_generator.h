#pragma once

#include <cstdint>

namespace engine::audio {

// Seeded noise for the synthesiser: the same seed gives the same noise on every run and every
// machine (a PCG32 generator, independent of the standard library's distributions).
class NoiseGenerator {
public:
    explicit NoiseGenerator(std::uint64_t seed = 1);

    // Uniform 32-bit value.
    std::uint32_t Next();
    // White noise, uniform in [-1, 1): equal energy per hertz.
    float White();
    // Pink noise, about -3 dB per octave, scaled to peak near 1: equal energy per octave, the
    // "natural" hiss of wind and rolling.
    float Pink();
    // Brown (red) noise, -6 dB per octave, scaled to peak near 1: a deep rumble.
    float Brown();

private:
    std::uint64_t state_;
    std::uint64_t increment_;
    float pink_[7] = {};
    float brown_ = 0.0f;
};

}  // namespace engine::audio
