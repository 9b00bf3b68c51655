// The service's answer read byte by byte: what it holds, and every way it can be unusable.
#include "daily/service/daily_puzzle_response.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace daily {
namespace {

using Bytes = std::vector<std::uint8_t>;

// revision 1, start 20210215, weekday 1, first index 0, then the entries given.
Bytes Answer(std::uint16_t firstIndex, std::uint16_t count, const Bytes& entries) {
    // The bytes are 4 of signature, 2 of revision, 4 of start date (0x01346227 is 20210215) and 1
    // of weekday; first index and count bring the header to 15.
    Bytes out;
    out.reserve(15 + entries.size());
    for (std::uint8_t b : {0x57, 0x4B, 0x00, 0x02, 0x00, 0x01, 0x01, 0x34, 0x62, 0x27, 0x01})
        out.push_back(b);
    for (std::uint16_t v : {firstIndex, count}) {
        // High byte first: 412 is 0x019C and goes out as 0x01, 0x9C.
        out.push_back(static_cast<std::uint8_t>(v >> 8));
        out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    }
    for (std::uint8_t b : entries) out.push_back(b);
    return out;
}

// A two-byte length precedes each entry. Length 0 still yields an entry, an empty one, so the
// puzzles after it would keep their index.
TEST(DailyPuzzleResponse, ReadsTheHeaderAndEveryEntryInOrder) {
    auto parsed = DailyPuzzleResponse::Parse(Answer(
        412, 4, {0x00, 0x05, 1, 2, 3, 4, 5, 0x00, 0x05, 1, 6, 7, 8, 9, 0x00, 0x00, 0x00, 0x00}));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->revision, 1);
    EXPECT_EQ(parsed->startDate, 20210215u);
    EXPECT_EQ(parsed->startDayOfWeek, 1);
    EXPECT_EQ(parsed->firstIndex, 412);
    ASSERT_EQ(parsed->puzzles.size(), 4u);
    EXPECT_EQ(parsed->puzzles[0], (Bytes{1, 2, 3, 4, 5}));
    EXPECT_EQ(parsed->puzzles[1], (Bytes{1, 6, 7, 8, 9}));
    EXPECT_TRUE(parsed->puzzles[2].empty());
    EXPECT_TRUE(parsed->puzzles[3].empty());
}

TEST(DailyPuzzleResponse, AnEntryOverTheLimitIsKeptAsAnInvalidOneByteEntry) {
    // 0x0401 is one more than the 1024 allowed. The 1025 bytes have to be skipped all the same, or
    // the next length would be read from the middle of them; {2, 9} coming out intact shows that
    // they were.
    Bytes entries = {0x04, 0x01};  // 1025
    entries.insert(entries.end(), 1025, 0x55);
    entries.insert(entries.end(), {0x00, 0x02, 2, 9});
    auto parsed = DailyPuzzleResponse::Parse(Answer(0, 2, entries));
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->puzzles.size(), 2u);
    EXPECT_EQ(parsed->puzzles[0], (Bytes{0}));
    EXPECT_EQ(parsed->puzzles[1], (Bytes{2, 9}));
}

TEST(DailyPuzzleResponse, RefusesAWrongSignatureAndEveryEarlyEnd) {
    Bytes good = Answer(0, 1, {0x00, 0x03, 1, 2, 3});
    EXPECT_TRUE(DailyPuzzleResponse::Parse(good));
    EXPECT_TRUE(DailyPuzzleResponse::Parse(Answer(0, 0, {})));  // the 15-byte answer
    // `good` is 20 bytes long, so lengths 0 to 19 cut it inside the header, inside the entry's
    // length and inside its data. All must be refused, not read as a shorter answer.
    for (std::size_t length = 0; length < good.size(); ++length) {
        EXPECT_FALSE(DailyPuzzleResponse::Parse(
            Bytes(good.begin(), good.begin() + static_cast<long>(length))))
            << length;
    }
    // Flips one bit in one signature byte at a time, so a parser that skipped any of the four
    // would be caught.
    for (std::size_t i = 0; i < 4; ++i) {
        Bytes bad = good;
        bad[i] ^= 0x01;
        EXPECT_FALSE(DailyPuzzleResponse::Parse(bad)) << i;
    }
    // Trailing bytes after the last entry do not matter.
    Bytes longer = good;
    longer.insert(longer.end(), {9, 9, 9});
    EXPECT_TRUE(DailyPuzzleResponse::Parse(longer));
}

// The fuzzing seeds (fuzz/corpus/daily_response/) still read as their names say.
TEST(DailyPuzzleResponse, TheFuzzSeedsReadAsNamed) {
    // Without the variable the current directory is taken as the source root.
    const char* source = std::getenv("GIZMO_SOURCE_DIR");
    auto folder = std::filesystem::path(source != nullptr ? source : ".") / "fuzz" / "corpus" /
                  "daily_response";
    auto read = [&](const char* name) {
        // A file that cannot be opened reads as no bytes, which Parse refuses, so a missing seed
        // fails the test.
        std::ifstream in(folder / name, std::ios::binary);
        return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    auto empty = DailyPuzzleResponse::Parse(read("empty_answer"));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->puzzles.empty());
    auto two = DailyPuzzleResponse::Parse(read("two_entries_second_oversized"));
    ASSERT_TRUE(two);
    EXPECT_EQ(two->firstIndex, 412);
    ASSERT_EQ(two->puzzles.size(), 2u);
    EXPECT_EQ(two->puzzles[1], Bytes{0});
}

}  // namespace
}  // namespace daily
