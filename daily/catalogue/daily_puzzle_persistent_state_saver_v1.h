#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "daily/catalogue/daily_puzzle_persistent_state_v1.h"
#include "engine/platform/storage.h"

namespace daily {

// The daily puzzle catalogue as the game uses it: which puzzle belongs to which day, which are
// playable, the decoded boards, and the search for the next or previous playable puzzle.
//
// The application object makes one at start-up, right after the progress store, and keeps it
// for the whole run; only the service client changes it (ResetState or AddToState, then Save).
// Puzzle indices are 16-bit; an index without a configuration reads as none / false / 0.
// Main thread only.
class DailyPuzzlePersistentStateSaverV1 {
public:
    static constexpr int MAX_DAILY_PUZZLES = 8192;
    static constexpr std::uint16_t NULL_DAILY_PUZZLE = 0xFFFF;
    static constexpr std::uint16_t RESERVED_INVALID_DAILY_PUZZLE = 0xFFFE;
    static constexpr std::uint8_t DAILY_PUZZLE_INVALID_TYPE = 0;
    static constexpr std::uint8_t DAILY_PUZZLE_HOP_V1 = 1;
    static constexpr std::uint8_t DAILY_PUZZLE_STACKS_V1 = 2;
    static constexpr int HOP_V1_LENGTH = 5;
    static constexpr int STACKS_V1_LENGTH = 15;
    static constexpr std::string_view DATA_FILENAME = "wendrick_qel_d.dat";

    // Reads the catalogue file when it exists and holds 1..MAX_ALLOWED_FILESIZE bytes; a
    // missing, empty, oversized, wrongly signed or truncated file gives an empty catalogue and
    // is left on disk as it is (the next successful download replaces it). `storage` is the
    // persistent data folder and must outlive the catalogue.
    explicit DailyPuzzlePersistentStateSaverV1(engine::platform::Storage& storage);

    const DailyPuzzlePersistentStateV1& State() const { return state; }

    // ---- the record as the service client changes it -------------------------------------
    std::uint16_t GetCurrentRevision() const { return state.revision; }
    // The number of configurations held: the index the next downloaded puzzle gets. Not capped.
    int GetNextPuzzleIndex() const { return static_cast<int>(state.puzzles.size()); }
    // Replaces the header and the whole list.
    void ResetState(std::uint16_t revision, std::uint32_t startDate, std::uint8_t startDayOfWeek,
                    std::vector<std::vector<std::uint8_t>> puzzles);
    // Replaces the header and appends `puzzles`, in order, to the list.
    void AddToState(std::uint16_t revision, std::uint32_t startDate, std::uint8_t startDayOfWeek,
                    std::vector<std::vector<std::uint8_t>> puzzles);
    // Writes the catalogue file; false (file untouched) when it cannot.
    bool Save();
    bool SaveState(std::string_view filename);
    std::string GetDataFilename() const;

    // ---- puzzles --------------------------------------------------------------------------
    // The number of configurations, capped at MAX_DAILY_PUZZLES.
    int GetDailyPuzzleCount() const;
    // Byte 0 of the configuration; DAILY_PUZZLE_INVALID_TYPE when there is none or it is empty.
    std::uint8_t GetDailyPuzzleType(std::uint16_t puzzleIndex) const;
    bool HopV1_IsValid(std::uint16_t puzzleIndex) const;
    bool StacksV1_IsValid(std::uint16_t puzzleIndex) const;
    // A peg-jump or stacker board of the exact length of its kind: the only puzzles offered.
    bool IsValid(std::uint16_t puzzleIndex) const;
    // Peg-jump: a marble on (row, col), row 0 at the top; false off the 5 x 5 board.
    bool HopV1_IsMarbleSet(std::uint16_t puzzleIndex, int row, int col) const;
    // Stacker: the move allowance.
    std::uint8_t StacksV1_GetMovesAllowed(std::uint16_t puzzleIndex) const;
    // Stacker: the marble kind 0..3 in (row, col), row 0 at the bottom; -1 for an empty cell or
    // a cell off the 5 x 5 board.
    int StacksV1_GetItem(std::uint16_t puzzleIndex, int row, int col) const;
    // The configuration's bytes; none past GetDailyPuzzleCount().
    std::optional<std::span<const std::uint8_t>> GetPuzzleData(std::uint16_t puzzleIndex) const;

    // ---- dates ----------------------------------------------------------------------------
    // startDate clamped to 20200101..20230101.
    std::uint32_t GetStartDate() const;
    std::uint16_t GetStartYear() const;
    // 1 when the month digits are 0 or above 12.
    std::uint8_t GetStartMonth() const;
    // 1 when the day digits are 0.
    std::uint8_t GetStartDay() const;
    std::uint8_t GetStartDayOfWeek() const { return state.startDayOfWeek % 7; }
    // The day of puzzle `puzzleIndex`: the start year-month-day plus that many days. A start
    // day beyond its month's end (day digits 31 in a 30-day month) counts on into the next
    // month, as adding days to the month's last day would.
    std::chrono::year_month_day GetPuzzleDate(std::uint16_t puzzleIndex) const;

    // ---- searches -------------------------------------------------------------------------
    // The first playable puzzle after `fromIndex`, circularly (wrapping to 0 and ending at
    // `fromIndex` itself); with `useSameType` only puzzles of `fromIndex`'s type count.
    // RESERVED_INVALID_DAILY_PUZZLE when none qualifies.
    std::uint16_t GetNextValidDailyPuzzleIndex(std::uint16_t fromIndex, bool useSameType) const;
    // The same backwards: `fromIndex` - 1 down to 0, then from the top down, then `fromIndex`.
    std::uint16_t GetPreviousValidDailyPuzzleIndex(std::uint16_t fromIndex,
                                                   bool useSameType) const;

private:
    static constexpr std::uint16_t LAST_SEARCHED_INDEX = 0xFFFD;

    void CreateNewState();
    static std::uint64_t GetFileSize(const engine::platform::Storage& storage,
                                     std::string_view filename);
    bool IsConfigurationOfType(std::uint16_t puzzleIndex, std::uint8_t puzzleType) const;
    bool IsConfigurationValid(std::uint16_t puzzleIndex, std::uint8_t puzzleType,
                              int expectedDataLength) const;
    static bool BitToBool(std::uint8_t value, int bitNum);
    bool DailyPuzzleFinderCheck(bool useSameType, std::uint16_t puzzleIndex,
                                std::uint8_t puzzleType) const;
    // The highest index a search tries: the last one held, at most 0xFFFD.
    int LastSearchedIndex() const;
    // A playable puzzle and, with `useSameType`, one of type `type`.
    bool Qualifies(int index, bool useSameType, std::uint8_t type) const;
    // min(startDate, 20230101), or none below 20200101.
    std::optional<std::uint32_t> ClampedStartDate() const;

    engine::platform::Storage& storage;
    DailyPuzzlePersistentStateV1 state;
};

}  // namespace daily
