#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

namespace audio {

// FNV-1a, 64 bit, over values fed one by one: stable across runs, builds and machines (which
// std::hash is not), so it can name files in the clip cache. Doubles and floats are taken by
// their bits: 0.1 written two ways in a recipe file parses to the same bits and the same key.
class Digest {
public:
    Digest& Add(std::uint64_t value) {
        for (int i = 0; i < 8; ++i) {
            hash_ = (hash_ ^ ((value >> (8 * i)) & 0xFF)) * PRIME;
        }
        return *this;
    }
    Digest& Add(double value) { return Add(std::bit_cast<std::uint64_t>(value)); }
    Digest& Add(float value) { return Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value))); }
    Digest& Add(int value) { return Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(value))); }
    Digest& Add(bool value) { return Add(static_cast<std::uint64_t>(value ? 1 : 0)); }
    // The length first, so "ab" + "c" and "a" + "bc" differ.
    Digest& Add(std::string_view text) {
        Add(static_cast<std::uint64_t>(text.size()));
        for (char c : text) {
            hash_ = (hash_ ^ static_cast<unsigned char>(c)) * PRIME;
        }
        return *this;
    }
    std::uint64_t Value() const { return hash_; }

private:
    static constexpr std::uint64_t PRIME = 0x100000001B3ull;
    std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

}  // namespace audio
