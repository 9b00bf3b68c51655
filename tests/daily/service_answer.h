#pragma once

#include <cstdint>
#include <string>

namespace daily::test {

// A puzzle service answer: `revision`, start 20210215, weekday 1, the first index, and one
// 5-byte peg-jump board per entry whose second byte counts up from `firstMark`.
inline std::string ServiceAnswer(std::uint16_t revision, std::uint16_t firstIndex, int boards,
                                 int firstMark = 0) {
    std::string out = {0x57, 0x4B, 0x00, 0x02};
    auto u16 = [&](unsigned v) {
        out += {static_cast<char>(v >> 8), static_cast<char>(v & 0xFF)};
    };
    u16(revision);
    out += {0x01, 0x34, 0x62, 0x27, 0x01};
    u16(firstIndex);
    u16(static_cast<unsigned>(boards));
    for (int i = 0; i < boards; ++i)
        out += {0x00, 0x05, 0x01, static_cast<char>(firstMark + i), 0x00, 0x00, 0x00};
    return out;
}

}  // namespace daily::test
