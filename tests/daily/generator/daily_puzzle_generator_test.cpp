// Every board the generator makes is a valid catalogue entry that the solver proves and that
// plays to solved on the boards' own rules; the same seed and date always give the same board.
#include <gtest/gtest.h>

#include <bit>
#include <set>

#include "daily/boards/hop_board.h"
#include "daily/boards/stacker_grid.h"
#include "daily/catalogue/daily_puzzle_persistent_state_saver_v1.h"
#include "daily/generator/daily_puzzle_generator.h"
#include "daily/generator/peg_solver.h"
#include "tests/save/save_test_helpers.h"

namespace daily {
namespace {

using namespace std::chrono;
using Saver = DailyPuzzlePersistentStateSaverV1;

// Makes boards with the generator, passes their bytes through the catalogue, and plays the decoded
// boards to the end. The solver supplies the moves and HopBoard or StackerGrid judges them, so
// encoder, decoder, solver and board rules all have to agree. The long test checks an entry's
// validity and type first, then hands it to ProveHop or ProveStacker. The remaining tests cover
// repeatability, a record written to storage and loaded again, and the encoders on fixed boards.
class DailyPuzzleGeneratorTest : public ::testing::Test {
protected:
    save::testing::TempFolder folder;
    engine::platform::Storage storage{folder.Path()};
};

// Plays a generated peg-jump board, read back through the catalogue, along the solver's line.
void ProveHop(const Saver& catalogue, std::uint16_t index, const GeneratedPuzzle& puzzle) {
    // Bit k of the mask is the seat at row k / 5, column k % 5, the numbering the solver and
    // HopBoard share.
    std::uint32_t mask = 0;
    for (int k = 0; k < 25; ++k) {
        if (catalogue.HopV1_IsMarbleSet(index, k / 5, k % 5)) mask |= 1u << k;
    }
    EXPECT_EQ(std::popcount(mask), puzzle.pieces);
    EXPECT_GE(puzzle.pieces, 2);
    const auto line = PegSolver::Instance().SolutionLine(mask);
    // An ASSERT in a helper leaves only the helper; the calling test goes on with its next day.
    ASSERT_TRUE(line.has_value());
    const auto board = HopBoard::DailyPuzzle(mask, true);
    for (const PegJump& jump : *line) {
        // A jump names its seats as masks of one bit, so the count of trailing zeros is the seat
        // number: bit 7 gives row 1, column 2.
        const int from = std::countr_zero(jump.from), to = std::countr_zero(jump.to);
        ASSERT_TRUE(board->Jump({from / 5, from % 5}, {to / 5, to % 5}));
    }
    const auto events = board->TakeEvents();
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const BoardEvent& e) {
        return e.kind == HopBoard::EVENT_PUZZLE_SOLVED;
    }));
    EXPECT_GE(puzzle.solvingLines, 1u);
    // A solving line exists, so random jumping must have some chance of following it.
    EXPECT_GT(puzzle.randomPlaySuccess, 0.0);
    EXPECT_LE(puzzle.randomPlaySuccess, 1.0);
}

// Plays a generated stacker board, read back through the catalogue, along a shortest solution
// on the scene's grid, within the allowance; and no shorter solution exists.
void ProveStacker(const Saver& catalogue, std::uint16_t index, const GeneratedPuzzle& puzzle) {
    // The same cells are kept twice, as the solver's fixed array of small integers and as the int
    // list that StackerGrid takes; -1 is an empty cell in both.
    StackerSolver::Board board;
    std::vector<int> kinds;
    for (int k = 0; k < 25; ++k) {
        kinds.push_back(catalogue.StacksV1_GetItem(index, k / 5, k % 5));
        board[static_cast<std::size_t>(k)] = static_cast<std::int8_t>(kinds.back());
    }
    const int allowed = catalogue.StacksV1_GetMovesAllowed(index);
    EXPECT_EQ(allowed, puzzle.movesAllowed);
    EXPECT_GE(allowed, puzzle.fewestMoves);
    EXPECT_FALSE(StackerSolver::HasRun(board)) << "nothing clears before the first move";
    EXPECT_FALSE(StackerSolver::HasGaps(board));
    // Searching with one move less than the claimed fewest must find nothing, which proves the
    // claim from below; the replayed line proves it from above.
    EXPECT_EQ(StackerSolver::FewestMoves(board, puzzle.fewestMoves - 1), std::nullopt);
    // The limit is the whole allowance, which may exceed the fewest moves, yet the line returned
    // must still be a shortest one.
    const auto line = StackerSolver::Solution(board, allowed);
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(static_cast<int>(line->size()), puzzle.fewestMoves);
    const auto grid = StackerGrid::DailyPuzzle(8, 5, kinds, allowed, true);
    // The grid is settled before the first move and after each one, so that falls and clears are
    // finished before the next move of the line is played.
    grid->Settle();
    for (const auto& move : *line) {
        ASSERT_TRUE(grid->Move({move.fromRow, move.fromCol}, {move.toRow, move.toCol}));
        grid->Settle();
    }
    EXPECT_TRUE(grid->BoardIsEmpty());
    const auto events = grid->TakeEvents();
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const BoardEvent& e) {
        return e.kind == StackerGrid::EVENT_PUZZLE_SOLVED;
    }));
    EXPECT_GE(puzzle.solvingFirstMoves, 1);
}

TEST_F(DailyPuzzleGeneratorTest, EveryBoardOfThreeHundredDaysIsProvedOnTheRules) {
    const DailyPuzzleGenerator generator(20261225);
    const year_month_day start = 2021y / February / 15;
    constexpr int DAYS = 300;
    Saver catalogue(storage);
    std::vector<GeneratedPuzzle> puzzles;
    std::vector<std::vector<std::uint8_t>> configurations;
    for (int i = 0; i < DAYS; ++i) {
        // Adding days through sys_days carries over month ends; adding to the day field of the
        // date would not.
        puzzles.push_back(generator.Generate(year_month_day(sys_days(start) + days(i))));
        configurations.push_back(puzzles.back().configuration);
    }
    // The start date is the same day as start above, so catalogue index i is the board of day i.
    catalogue.ResetState(1, 20210215, 1, configurations);
    std::set<int> difficulties;
    std::set<std::vector<std::uint8_t>> distinct;
    for (int i = 0; i < DAYS; ++i) {
        SCOPED_TRACE(i);
        const auto index = static_cast<std::uint16_t>(i);
        const GeneratedPuzzle& puzzle = puzzles[static_cast<std::size_t>(i)];
        EXPECT_TRUE(puzzle.proved);
        ASSERT_TRUE(catalogue.IsValid(index));
        ASSERT_EQ(catalogue.GetDailyPuzzleType(index), puzzle.type);
        EXPECT_EQ(puzzle.type, i % 2 == 0 ? Saver::DAILY_PUZZLE_HOP_V1 : Saver::DAILY_PUZZLE_STACKS_V1)
            << "days alternate, 15 February 2021 being odd";
        EXPECT_EQ(puzzle.difficulty, i % 7) << "Monday 15 February is the easiest";
        difficulties.insert(puzzle.difficulty);
        distinct.insert(puzzle.configuration);
        if (puzzle.type == Saver::DAILY_PUZZLE_HOP_V1) {
            ProveHop(catalogue, index, puzzle);
        } else {
            ProveStacker(catalogue, index, puzzle);
        }
    }
    EXPECT_EQ(difficulties.size(), 7u);
    // 300 * 9 / 10 is 270, so at least 271 of the 300 boards must differ. The unsigned 10u keeps
    // the comparison with size() unsigned.
    EXPECT_GT(distinct.size(), DAYS * 9 / 10u) << "boards repeat too often";
}

TEST_F(DailyPuzzleGeneratorTest, SameSeedAndDateGiveTheSameBoard) {
    const year_month_day dates[] = {2021y / March / 1, 2021y / March / 2, 2024y / February / 29,
                                    2030y / December / 31};
    int differing = 0;
    for (const auto& date : dates) {
        // A new generator is built for each call, so equal boards cannot come from state kept
        // between calls.
        const auto first = DailyPuzzleGenerator(5).Configuration(date);
        EXPECT_EQ(DailyPuzzleGenerator(5).Configuration(date), first);
        // The comparison adds 0 or 1; one of the four dates may give the same board under both
        // seeds.
        differing += DailyPuzzleGenerator(6).Configuration(date) != first;
    }
    EXPECT_GE(differing, 3) << "the seed barely changes the boards";
}

TEST_F(DailyPuzzleGeneratorTest, CatalogueOfDaysWritesAndReadsBackWithItsHeader) {
    const DailyPuzzleGenerator generator(9);
    const auto record = generator.Catalogue(2021y / February / 15, 30, 4);
    EXPECT_EQ(record.startDate, 20210215u);
    EXPECT_EQ(record.startDayOfWeek, 1) << "1 February 2021 was a Monday";
    EXPECT_EQ(record.revision, 4);
    ASSERT_EQ(record.puzzles.size(), 30u);
    ASSERT_TRUE(record.Serialize(storage, std::string(Saver::DATA_FILENAME)));
    // The saver loads the file as it is constructed, so it has to come after Serialize.
    Saver catalogue(storage);
    EXPECT_EQ(catalogue.State(), record);
    for (int i = 0; i < 30; ++i) {
        const auto index = static_cast<std::uint16_t>(i);
        EXPECT_TRUE(catalogue.IsValid(index));
        // The date comes from the catalogue and not from i, so this also ties each index to the
        // day its board was made for.
        EXPECT_EQ(record.puzzles[static_cast<std::size_t>(i)],
                  generator.Configuration(catalogue.GetPuzzleDate(index)));
    }
}

TEST(DailyBoardEncodingTest, EncodedBoardsDecodeThroughTheCatalogue) {
    engine::platform::Storage none("/nonexistent-gizmo-folder");
    Saver catalogue(none);
    StackerSolver::Board board;
    // k % 5 - 1 gives each row the values -1, 0, 1, 2, 3: an empty cell and all four kinds.
    for (int k = 0; k < 25; ++k) board[static_cast<std::size_t>(k)] = static_cast<std::int8_t>(k % 5 - 1);
    const std::uint32_t marbles = 0x1ABCDEF & PegSolver::FULL_BOARD;
    catalogue.ResetState(0, 0, 0,
                         {DailyPuzzleGenerator::EncodeHop(marbles),
                          DailyPuzzleGenerator::EncodeStacker(board, 300)});
    // Bit 0 of the mask is cell 0, but the catalogue reads cell 0 from the top bit of its byte, so
    // the encoder has to turn each group of eight round: the low byte 0xEF is stored as 0xF7.
    for (int k = 0; k < 25; ++k) {
        EXPECT_EQ(catalogue.HopV1_IsMarbleSet(0, k / 5, k % 5), ((marbles >> k) & 1) != 0) << k;
        EXPECT_EQ(catalogue.StacksV1_GetItem(1, k / 5, k % 5), board[static_cast<std::size_t>(k)]) << k;
    }
    EXPECT_EQ(catalogue.StacksV1_GetMovesAllowed(1), 255) << "allowances stop at a byte";
}

}  // namespace
}  // namespace daily
