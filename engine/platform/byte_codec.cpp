/*
 * Computes the content hash and uses it to seal and verify buffers. SealWithTrailer appends the
 * hash as the last eight bytes, and CheckTrailer recomputes it over everything before them; both
 * use the default seed, which must stay the same on the two sides.
 */
#include "engine/platform/byte_codec.h"

#include <cstring>

namespace engine::platform {

namespace {

constexpr std::uint64_t K1 = 0x9E3779B185EBCA87ull;
constexpr std::uint64_t K2 = 0xC2B2AE3D27D4EB4Full;
constexpr std::uint64_t K3 = 0x165667B19E3779F9ull;

std::uint64_t Round(std::uint64_t lane, std::uint64_t word) {
    return std::rotl(lane + word * K2, 31) * K1;
}

}  // namespace

std::uint64_t ContentHash(std::span<const std::uint8_t> bytes, std::uint64_t seed) {
    const std::uint8_t* p = bytes.data();
    std::size_t n = bytes.size();
    // memcpy allows unaligned input. Words are read in the machine's byte order, so the hash
    // depends on it.
    auto word = [](const std::uint8_t* at) {
        std::uint64_t w;
        std::memcpy(&w, at, sizeof w);
        return w;
    };
    std::uint64_t lanes[4] = {seed + K1 + K2, seed + K2, seed, seed - K1};
    // Input of 45 bytes takes one 32-byte block, then one 8-byte word, then 5 single bytes.
    for (; n >= 32; p += 32, n -= 32) {
        for (int i = 0; i < 4; ++i) lanes[i] = Round(lanes[i], word(p + 8 * i));
    }
    std::uint64_t h = std::rotl(lanes[0], 1) + std::rotl(lanes[1], 7) + std::rotl(lanes[2], 12) +
                      std::rotl(lanes[3], 18) + bytes.size() * K3;
    for (; n >= 8; p += 8, n -= 8) h = std::rotl(h ^ Round(0, word(p)), 27) * K1 + K3;
    for (; n > 0; ++p, --n) h = std::rotl(h ^ (*p * K3), 11) * K1;
    h ^= h >> 33;
    h *= K2;
    h ^= h >> 29;
    h *= K3;
    return h ^ (h >> 32);
}

Digest& Digest::Add(std::uint64_t value) {
    // The old state enters each round, so the order of values matters.
    state_ = Round(state_ ^ value, K3);
    return *this;
}

CheckedBody CheckTrailer(std::span<const std::uint8_t> bytes) {
    // Also keeps size() - 8 from wrapping.
    if (bytes.size() < 8) return {};
    std::span<const std::uint8_t> body(bytes.data(), bytes.size() - 8);
    ByteReader trailer(bytes.subspan(body.size()));
    if (trailer.U64() != ContentHash(body)) return {};
    return {body, true};
}

void SealWithTrailer(ByteWriter& writer) { writer.U64(ContentHash(writer.bytes)); }

}  // namespace engine::platform
