// What the catalogue answers about its puzzles: validity, the decoded boards, the circular
// searches for the next and previous playable puzzle, and the days the puzzles belong to.
#include <gtest/gtest.h>

#include "daily/catalogue/daily_puzzle_persistent_state_saver_v1.h"
#include "tests/daily/catalogue/catalogue_bytes.h"
#include "tests/save/save_test_helpers.h"

namespace daily {
namespace {

using testing::Bytes;
using Saver = DailyPuzzlePersistentStateSaverV1;
using namespace std::chrono;

// Loads a catalogue with small hand-written entries and checks what it answers about them. With
// replaces the catalogue's whole content through ResetState, and WithValid plants playable entries
// among broken ones, so one test can reload the same object many times. The first byte of an entry
// is its type: 1 for a peg-jump board of five bytes, 2 for a stacker board of fifteen whose second
// byte is the moves allowed. HOP and STACKER are valid boards with no pieces on them.
const Bytes HOP = {1, 0, 0, 0, 0};
const Bytes STACKER = {2, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

class CataloguePuzzlesTest : public ::testing::Test {
protected:
    // A catalogue holding `puzzles` from the given start date.
    Saver& With(std::vector<Bytes> puzzles, std::uint32_t startDate = 20210215) {
        catalogue.ResetState(1, startDate, 1, std::move(puzzles));
        return catalogue;
    }
    // `count` entries that are all invalid (each a different way), with `valid` at its index.
    Saver& WithValid(int count, std::vector<std::pair<int, Bytes>> valid) {
        // In order: no bytes, type 0, a peg-jump board one byte short, a stacker board cut after
        // its moves, an unknown type at peg-jump length, and a peg-jump board one byte too long.
        // Entry i takes number i % 6.
        const Bytes invalid[] = {{}, {0}, {1, 0, 0, 0}, {2, 1}, {3, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}};
        std::vector<Bytes> puzzles;
        for (int i = 0; i < count; ++i) puzzles.push_back(invalid[i % std::size(invalid)]);
        // An index must be below count, because operator[] does not check it.
        for (auto& [index, bytes] : valid) puzzles[index] = bytes;
        return With(std::move(puzzles));
    }

    // Members are built in this order: the storage needs the folder's path and the catalogue needs
    // the storage.
    save::testing::TempFolder folder;
    engine::platform::Storage storage{folder.Path()};
    Saver catalogue{storage};
};

TEST_F(CataloguePuzzlesTest, ValidityNeedsTheExactLengthOfTheType) {
    // The type comes from the first byte even when the length is wrong, so {1, 0, 0, 0} answers
    // type 1 yet is not valid. Bytes(15, 1) is fifteen bytes of value 1, a stacker's length under
    // the peg-jump type.
    const struct {
        Bytes bytes;
        std::uint8_t type;
        bool hop, stacker;
    } cases[] = {
        {HOP, 1, true, false},           {STACKER, 2, false, true},
        {{}, 0, false, false},           {{0}, 0, false, false},
        {{1, 0, 0, 0}, 1, false, false}, {{1, 0, 0, 0, 0, 0}, 1, false, false},
        {Bytes(15, 1), 1, false, false}, {Bytes(5, 2), 2, false, false},
        {Bytes(16, 2), 2, false, false}, {{3, 0, 0, 0, 0}, 3, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.bytes));
        With({c.bytes});
        EXPECT_EQ(catalogue.GetDailyPuzzleType(0), c.type);
        EXPECT_EQ(catalogue.HopV1_IsValid(0), c.hop);
        EXPECT_EQ(catalogue.StacksV1_IsValid(0), c.stacker);
        EXPECT_EQ(catalogue.IsValid(0), c.hop || c.stacker);
        EXPECT_FALSE(catalogue.IsValid(1));
        EXPECT_EQ(catalogue.GetDailyPuzzleType(1), 0);
        EXPECT_FALSE(catalogue.GetPuzzleData(1).has_value());
    }
}

TEST_F(CataloguePuzzlesTest, PegJumpCellsAreBitsMostSignificantFirst) {
    folder.Write(std::string(Saver::DATA_FILENAME), testing::THIRTY_ONE_BYTE_FILE);
    // The fixture's catalogue was built before this file existed, so a second saver is needed to
    // load it.
    Saver example(storage);
    EXPECT_TRUE(example.HopV1_IsMarbleSet(0, 1, 1));  // byte 1 = 02 sets cell 6
    EXPECT_FALSE(example.HopV1_IsMarbleSet(0, 0, 0));

    // Cells 0, 7, 8, 24 set; the seven spare bits of byte 4 set too, and ignored.
    With({{1, 0x81, 0x80, 0x00, 0xFF}});
    std::vector<int> set;
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 5; ++col)
            if (catalogue.HopV1_IsMarbleSet(0, row, col)) set.push_back(5 * row + col);
    EXPECT_EQ(set, (std::vector<int>{0, 7, 8, 24}));
    // {5, 0} would work out as cell 25, whose spare bit is set here, so a lost row check would
    // show up as a marble.
    for (auto [row, col] : {std::pair{-1, 0}, {0, -1}, {5, 0}, {0, 5}, {1, 7}}) {
        EXPECT_FALSE(catalogue.HopV1_IsMarbleSet(0, row, col)) << row << "," << col;
    }
    With({{1, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}});  // six bytes: not a board at all
    EXPECT_FALSE(catalogue.HopV1_IsMarbleSet(0, 0, 0));
}

TEST_F(CataloguePuzzlesTest, StackerCellsAreHalfBytesOfKindsEightToEleven) {
    // Cell k sits in byte 2 + k / 2, even cells in the high half. The kind is the half byte minus
    // 8, so 9 is kind 1, and a value outside 8 to 11 reads as -1.
    Bytes board = STACKER;
    board[1] = 17;
    board[2] = 0x9B;   // cell 0 kind 1, cell 1 kind 3
    board[3] = 0xC4;   // cells 2 and 3 empty
    board[4] = 0x8A;   // cell 4 kind 0, cell 5 kind 2
    board[14] = 0xB9;  // cell 24 kind 3; the spare low half is ignored
    With({board});
    EXPECT_EQ(catalogue.StacksV1_GetMovesAllowed(0), 17);
    const int expected[][2] = {{0, 1}, {1, 3}, {2, -1}, {3, -1}, {4, 0}, {5, 2}, {6, -1},
                               {24, 3}};
    for (const auto& [cell, kind] : expected) {
        EXPECT_EQ(catalogue.StacksV1_GetItem(0, cell / 5, cell % 5), kind) << "cell " << cell;
    }
    for (auto [row, col] : {std::pair{-1, 0}, {0, -1}, {5, 0}, {0, 5}}) {
        EXPECT_EQ(catalogue.StacksV1_GetItem(0, row, col), -1) << row << "," << col;
    }
    With({HOP});  // a peg-jump board is no stacker board
    EXPECT_EQ(catalogue.StacksV1_GetItem(0, 0, 0), -1);
    EXPECT_EQ(catalogue.StacksV1_GetMovesAllowed(0), 0);
}

TEST_F(CataloguePuzzlesTest, SearchesAreCircularOverThePlayablePuzzles) {
    // Valid puzzles 2 (peg-jump), 5 (peg-jump) and 9 (stacker) among invalid entries.
    WithValid(12, {{2, HOP}, {5, HOP}, {9, STACKER}});
    // 0xFFFE is the not-found answer. From 5 the next puzzle is 9, but with the same type the
    // stacker is passed over and the search wraps to 2. Puzzle 9 is the only stacker, so it
    // answers itself; entry 1 has type 0, so nothing playable matches it.
    const struct {
        std::uint16_t from;
        bool sameType;
        std::uint16_t next, previous;
    } cases[] = {
        {9, false, 2, 5},  {2, false, 5, 9},   {5, false, 9, 2},    {0, false, 2, 9},
        {11, false, 2, 9}, {5, true, 2, 2},    {2, true, 5, 5},     {9, true, 9, 9},
        {1, true, 0xFFFE, 0xFFFE},             {0xFFFF, false, 2, 9},
        {0xFFFD, false, 2, 9},                 {0xFFFE, true, 0xFFFE, 0xFFFE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "from " << c.from << " same type " << c.sameType);
        EXPECT_EQ(catalogue.GetNextValidDailyPuzzleIndex(c.from, c.sameType), c.next);
        EXPECT_EQ(catalogue.GetPreviousValidDailyPuzzleIndex(c.from, c.sameType), c.previous);
    }
}

TEST_F(CataloguePuzzlesTest, SinglePlayablePuzzleAnswersItselfAndNoneAnswersNotFound) {
    WithValid(7, {{4, STACKER}});
    // Starting on 4 goes all the way round to itself, and 100 lies beyond the seven entries.
    for (std::uint16_t from : {0, 3, 4, 6, 100}) {
        EXPECT_EQ(catalogue.GetNextValidDailyPuzzleIndex(from, false), 4) << from;
        EXPECT_EQ(catalogue.GetPreviousValidDailyPuzzleIndex(from, false), 4) << from;
    }
    for (int count : {0, 1, 9}) {
        WithValid(count, {});
        for (std::uint16_t from : {0, 1, 8, 0xFFFE, 0xFFFF}) {
            for (bool same : {false, true}) {
                EXPECT_EQ(catalogue.GetNextValidDailyPuzzleIndex(from, same), 0xFFFE);
                EXPECT_EQ(catalogue.GetPreviousValidDailyPuzzleIndex(from, same), 0xFFFE);
            }
        }
    }
}

TEST_F(CataloguePuzzlesTest, OnlyTheFirst8192PuzzlesAreOffered) {
    std::vector<Bytes> puzzles(8200, Bytes{});
    puzzles[8191] = HOP;
    // A valid board just past the limit, so index 8192 is refused for its position and not for its
    // bytes.
    puzzles[8192] = HOP;
    With(std::move(puzzles));
    EXPECT_EQ(catalogue.GetDailyPuzzleCount(), 8192);
    EXPECT_EQ(catalogue.GetNextPuzzleIndex(), 8200);
    EXPECT_TRUE(catalogue.IsValid(8191));
    EXPECT_FALSE(catalogue.IsValid(8192));
    EXPECT_EQ(catalogue.GetNextValidDailyPuzzleIndex(8191, false), 8191);
    EXPECT_EQ(catalogue.GetPreviousValidDailyPuzzleIndex(0, false), 8191);
}

TEST_F(CataloguePuzzlesTest, StartDateIsClampedAndRepaired) {
    // A date outside 20200101 to 20230101 moves to the nearer end, while one inside keeps its
    // number even with impossible parts. Those are repaired when read: in 20211300 month 13 and
    // day 0 both answer 1.
    const struct {
        std::uint32_t stored;
        std::uint32_t date;
        int year, month, day;
    } cases[] = {
        {20210215, 20210215, 2021, 2, 15}, {20240301, 20230101, 2023, 1, 1},
        {0, 20200101, 2020, 1, 1},         {20191231, 20200101, 2020, 1, 1},
        {20211300, 20211300, 2021, 1, 1},  {20210031, 20210031, 2021, 1, 31},
        {20230101, 20230101, 2023, 1, 1},  {20200101, 20200101, 2020, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        With({}, c.stored);
        EXPECT_EQ(catalogue.GetStartDate(), c.date);
        EXPECT_EQ(catalogue.GetStartYear(), c.year);
        EXPECT_EQ(catalogue.GetStartMonth(), c.month);
        EXPECT_EQ(catalogue.GetStartDay(), c.day);
    }
    catalogue.ResetState(0, 0, 13, {});
    EXPECT_EQ(catalogue.GetStartDayOfWeek(), 6);
}

TEST_F(CataloguePuzzlesTest, PuzzleDatesCountDaysFromTheStartDate) {
    // Dates are counted from the start date alone, so the catalogue can be empty. Day 31 of a
    // 28-day February runs three days over to 3 March, and index 366 from the leap year 2020 is 1
    // January 2021.
    const struct {
        std::uint32_t start;
        std::uint16_t index;
        year_month_day date;
    } cases[] = {
        {20210215, 0, 2021y / February / 15},  {20210215, 20, 2021y / March / 7},
        {20201231, 1, 2021y / January / 1},    {20200228, 1, 2020y / February / 29},
        {20210231, 0, 2021y / March / 3},      {20211300, 0, 2021y / January / 1},
        {20220101, 8191, 2044y / June / 5},    {0, 366, 2021y / January / 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.start << " + " << c.index);
        With({}, c.start);
        EXPECT_EQ(catalogue.GetPuzzleDate(c.index), c.date);
    }
}

}  // namespace
}  // namespace daily
