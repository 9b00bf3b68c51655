#pragma once

#include <cstdint>
#include <vector>

#include "save/persistent_state_saver_v1.h"

namespace save::testing {

// A current-format save file written out by hand, independent of the code under test:
// big-endian signature, 16-bit count, then the points.
inline std::vector<std::uint8_t> CurrentFileBytes(
    const std::vector<std::uint32_t>& points,
    std::uint32_t signature = PersistentStateSaverV1::NEW_SIGNATURE) {
    std::vector<std::uint8_t> bytes;
    auto put32 = [&bytes](std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(static_cast<std::uint8_t>(v >> shift));
    };
    put32(signature);
    bytes.push_back(static_cast<std::uint8_t>(points.size() >> 8));
    bytes.push_back(static_cast<std::uint8_t>(points.size()));
    for (std::uint32_t point : points) put32(point);
    return bytes;
}

// A new state's file but for its test group (data point 148), which decides the trials a
// player sees (25: medals shown).
inline std::vector<std::uint8_t> FileOfTestGroup(std::uint32_t testGroup) {
    constexpr int TEST_GROUP_INDEX = 148;
    std::vector<std::uint32_t> points(1024, 0);
    points[TEST_GROUP_INDEX] = testGroup;
    return CurrentFileBytes(points);
}

}  // namespace save::testing
