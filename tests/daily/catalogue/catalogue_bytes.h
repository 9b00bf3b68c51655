#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace daily::testing {

using Bytes = std::vector<std::uint8_t>;

// A catalogue file written out by hand, independent of the code under test.
inline Bytes CatalogueBytes(std::uint16_t revision, std::uint32_t startDate,
                            std::uint8_t startDayOfWeek, const std::vector<Bytes>& entries,
                            std::uint32_t signature = 0x574B0002) {
    Bytes bytes;
    auto put = [&bytes](std::uint32_t value, int size) {
        for (int shift = 8 * (size - 1); shift >= 0; shift -= 8)
            bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    };
    put(signature, 4);
    put(revision, 2);
    put(startDate, 4);
    put(startDayOfWeek, 1);
    put(static_cast<std::uint32_t>(entries.size()), 2);
    for (const Bytes& entry : entries) {
        put(static_cast<std::uint32_t>(entry.size()), 2);
        bytes.insert(bytes.end(), entry.begin(), entry.end());
    }
    return bytes;
}

// The 31-byte example: revision 1, 15 February 2021, weekday 1, two peg-jump boards and two
// empty entries.
inline const Bytes THIRTY_ONE_BYTE_FILE = {0x57, 0x4B, 0x00, 0x02, 0x00, 0x01, 0x01, 0x34,
                                           0x62, 0x27, 0x01, 0x00, 0x04, 0x00, 0x05, 0x01,
                                           0x02, 0x03, 0x04, 0x05, 0x00, 0x05, 0x01, 0x06,
                                           0x07, 0x08, 0x09, 0x00, 0x00, 0x00, 0x00};
// The 13-byte example: revision 5, 1 January 2021, weekday 5, no puzzles.
inline const Bytes THIRTEEN_BYTE_FILE = {0x57, 0x4B, 0x00, 0x02, 0x00, 0x05, 0x01,
                                         0x34, 0x61, 0xB5, 0x05, 0x00, 0x00};

}  // namespace daily::testing
