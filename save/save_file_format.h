#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "save/persistent_state_v1.h"

namespace save {

// The current save file "wendrick_qel_s.dat", all numbers big-endian:
//
//   offset 0   4 bytes   signature, PersistentStateSaverV1::NEW_SIGNATURE (57 4B 00 01)
//   offset 4   2 bytes   n, the number of data points that follow
//   offset 6   4*n bytes data points 0 .. n-1
//
// Written exactly 6 + 4*n bytes long; bytes past the last data point are ignored on reading.
// Chosen to be tiny and fixed (4102 bytes for the usual 1024 points) so that writing it on
// every scene change costs nothing.
class SaveFileFormat {
public:
    SaveFileFormat() = delete;

    // The record in `bytes`, lengthened with zeros to at least MIN_DATA_POINTS; none when the
    // signature is not NEW_SIGNATURE or the bytes end before the last data point. Never throws
    // for any content of `bytes`.
    static std::optional<PersistentStateV1> Read(std::span<const std::uint8_t> bytes);

    // The file bytes of `state`; none when it has 65536 or more data points, which the
    // 16-bit count cannot describe.
    static std::optional<std::vector<std::uint8_t>> Write(const PersistentStateV1& state);

    static constexpr std::size_t HEADER_SIZE = 6;
    static constexpr std::size_t MAX_DATA_POINTS = 65535;
};

}  // namespace save
