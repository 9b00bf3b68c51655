#include "engine/audio/synth/noise_generator.h"

#include <algorithm>

namespace engine::audio {

NoiseGenerator::NoiseGenerator(std::uint64_t seed) : state_(0), increment_((seed << 1u) | 1u) {
    Next();
    state_ += seed;
    Next();
}

std::uint32_t NoiseGenerator::Next() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ull + increment_;
    const auto shifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    return (shifted >> rotation) | (shifted << ((32u - rotation) & 31u));
}

float NoiseGenerator::White() {
    // 24 random bits give every float step in [-1, 1) the same chance.
    return static_cast<float>(Next() >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

float NoiseGenerator::Pink() {
    // Paul Kellet's refined filter: seven leaky integrators whose sum follows 1/f within
    // 0.05 dB above 9 Hz.
    const float white = White();
    pink_[0] = 0.99886f * pink_[0] + white * 0.0555179f;
    pink_[1] = 0.99332f * pink_[1] + white * 0.0750759f;
    pink_[2] = 0.96900f * pink_[2] + white * 0.1538520f;
    pink_[3] = 0.86650f * pink_[3] + white * 0.3104856f;
    pink_[4] = 0.55000f * pink_[4] + white * 0.5329522f;
    pink_[5] = -0.7616f * pink_[5] - white * 0.0168980f;
    const float pink = pink_[0] + pink_[1] + pink_[2] + pink_[3] + pink_[4] + pink_[5] + pink_[6] +
                       white * 0.5362f;
    pink_[6] = white * 0.115926f;
    return pink * 0.2f;
}

float NoiseGenerator::Brown() {
    // A leaky integrator of white noise; the leak keeps it from wandering off to a DC offset.
    brown_ = (brown_ + 0.02f * White()) / 1.02f;
    return std::clamp(brown_ * 3.5f, -1.0f, 1.0f);
}

}  // namespace engine::audio
