#pragma once

#include <cstdint>

namespace engine {

// The game's one source of randomness (PCG32). Seeded from --seed, so a headless run with the
// same seed draws the same numbers on every machine; the mapping to ranges is ours too (the
// standard library's distributions differ between implementations).
class Random {
public:
    explicit Random(std::uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }

    void Seed(std::uint64_t seed);
    std::uint32_t NextUInt();
    // Uniform in [minInclusive, maxExclusive); answers minInclusive for an empty range.
    int Range(int minInclusive, int maxExclusive);
    // Uniform in [min, max].
    float Range(float min, float max);
    // Uniform in [0, 1].
    float Value();
    bool Chance(float probability) { return Value() < probability; }

private:
    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 0;
};

}  // namespace engine
