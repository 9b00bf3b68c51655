/*
 * Holds the daily puzzle catalogue in memory and answers questions about it: loading and saving
 * the record, reading packed puzzle bytes, working out dates and finding neighbouring puzzles.
 * Each puzzle is a run of bytes whose first byte is its type. The decoders test type and exact
 * length through IsConfigurationValid before they index the bytes directly. Adding puzzles changes
 * memory only, so Save has to follow for them to last. Start dates are forced into a fixed range
 * when read, while the stored value stays as it is.
 */
#include "daily/catalogue/daily_puzzle_persistent_state_saver_v1.h"

#include <algorithm>

namespace daily {

namespace {

constexpr std::uint32_t EARLIEST_START_DATE = 20200101;
constexpr std::uint32_t LATEST_START_DATE = 20230101;

}  // namespace

DailyPuzzlePersistentStateSaverV1::DailyPuzzlePersistentStateSaverV1(
    engine::platform::Storage& storage)
    : storage(storage) {
    const std::uint64_t size = GetFileSize(storage, DATA_FILENAME);
    // The size is tested before anything is read: a file over the limit is never deserialized, and
    // a missing one counts as size 0 and is skipped like an empty one.
    if (size >= 1 &&
        size <= static_cast<std::uint64_t>(DailyPuzzlePersistentStateV1::MAX_ALLOWED_FILESIZE)) {
        if (auto record = DailyPuzzlePersistentStateV1::Deserialize(storage, DATA_FILENAME)) {
            state = std::move(*record);
            return;
        }
    }
    CreateNewState();  // the file, if any, stays as it is until a download replaces it
}

void DailyPuzzlePersistentStateSaverV1::CreateNewState() {
    state = DailyPuzzlePersistentStateV1{};
}

std::uint64_t DailyPuzzlePersistentStateSaverV1::GetFileSize(
    const engine::platform::Storage& storage, std::string_view filename) {
    return storage.Size(filename).value_or(0);
}

void DailyPuzzlePersistentStateSaverV1::ResetState(std::uint16_t revision,
                                                   std::uint32_t startDate,
                                                   std::uint8_t startDayOfWeek,
                                                   std::vector<std::vector<std::uint8_t>> puzzles) {
    // Only the puzzles need clearing, because AddToState overwrites the revision, start date and
    // weekday anyway.
    state.puzzles.clear();
    AddToState(revision, startDate, startDayOfWeek, std::move(puzzles));
}

void DailyPuzzlePersistentStateSaverV1::AddToState(std::uint16_t revision,
                                                   std::uint32_t startDate,
                                                   std::uint8_t startDayOfWeek,
                                                   std::vector<std::vector<std::uint8_t>> puzzles) {
    state.revision = revision;
    state.startDate = startDate;
    state.startDayOfWeek = startDayOfWeek;
    // New puzzles go at the end, so the indices of those already held don't change. The byte
    // vectors are moved, not copied.
    state.puzzles.insert(state.puzzles.end(), std::make_move_iterator(puzzles.begin()),
                         std::make_move_iterator(puzzles.end()));
}

bool DailyPuzzlePersistentStateSaverV1::Save() {
    return SaveState(DATA_FILENAME);
}

bool DailyPuzzlePersistentStateSaverV1::SaveState(std::string_view filename) {
    return state.Serialize(storage, filename);
}

std::string DailyPuzzlePersistentStateSaverV1::GetDataFilename() const {
    return (storage.Folder() / std::string(DATA_FILENAME)).string();
}

// ---- puzzles ----------------------------------------------------------------------------

int DailyPuzzlePersistentStateSaverV1::GetDailyPuzzleCount() const {
    // Puzzles past the limit may be held in the state, but GetPuzzleData refuses their indices.
    return std::min(static_cast<int>(state.puzzles.size()), MAX_DAILY_PUZZLES);
}

std::optional<std::span<const std::uint8_t>> DailyPuzzlePersistentStateSaverV1::GetPuzzleData(
    std::uint16_t puzzleIndex) const {
    if (puzzleIndex >= GetDailyPuzzleCount()) return std::nullopt;
    // The span looks straight into the state and copies nothing, so it must not be kept across a
    // ResetState, which frees those bytes.
    return std::span<const std::uint8_t>(state.puzzles[puzzleIndex]);
}

std::uint8_t DailyPuzzlePersistentStateSaverV1::GetDailyPuzzleType(
    std::uint16_t puzzleIndex) const {
    const auto data = GetPuzzleData(puzzleIndex);
    if (!data || data->empty()) return DAILY_PUZZLE_INVALID_TYPE;
    return (*data)[0];
}

bool DailyPuzzlePersistentStateSaverV1::IsConfigurationOfType(std::uint16_t puzzleIndex,
                                                              std::uint8_t puzzleType) const {
    const auto data = GetPuzzleData(puzzleIndex);
    return data && !data->empty() && (*data)[0] == puzzleType;
}

bool DailyPuzzlePersistentStateSaverV1::IsConfigurationValid(std::uint16_t puzzleIndex,
                                                             std::uint8_t puzzleType,
                                                             int expectedDataLength) const {
    const auto data = GetPuzzleData(puzzleIndex);
    // The length is compared first, so with a positive expected length the type byte is sure to
    // exist when it is read.
    return data && static_cast<int>(data->size()) == expectedDataLength &&
           (*data)[0] == puzzleType;
}

bool DailyPuzzlePersistentStateSaverV1::HopV1_IsValid(std::uint16_t puzzleIndex) const {
    return IsConfigurationValid(puzzleIndex, DAILY_PUZZLE_HOP_V1, HOP_V1_LENGTH);
}

bool DailyPuzzlePersistentStateSaverV1::StacksV1_IsValid(std::uint16_t puzzleIndex) const {
    return IsConfigurationValid(puzzleIndex, DAILY_PUZZLE_STACKS_V1, STACKS_V1_LENGTH);
}

bool DailyPuzzlePersistentStateSaverV1::IsValid(std::uint16_t puzzleIndex) const {
    return HopV1_IsValid(puzzleIndex) || StacksV1_IsValid(puzzleIndex);
}

bool DailyPuzzlePersistentStateSaverV1::BitToBool(std::uint8_t value, int bitNum) {
    if (bitNum < 0 || bitNum > 7) return false;
    return ((value >> bitNum) & 1) != 0;
}

bool DailyPuzzlePersistentStateSaverV1::HopV1_IsMarbleSet(std::uint16_t puzzleIndex, int row,
                                                          int col) const {
    if (row < 0 || row > 4 || col < 0 || col > 4 || !HopV1_IsValid(puzzleIndex)) return false;
    const int cell = 5 * row + col;
    // Cells are single bits after the type byte, highest bit first. Row 2, column 3 is cell 13,
    // found in byte 2 at bit 2; the last cell, 24, is the top bit of byte 4.
    return BitToBool(state.puzzles[puzzleIndex][1 + cell / 8], 7 - cell % 8);
}

std::uint8_t DailyPuzzlePersistentStateSaverV1::StacksV1_GetMovesAllowed(
    std::uint16_t puzzleIndex) const {
    if (!StacksV1_IsValid(puzzleIndex)) return 0;
    return state.puzzles[puzzleIndex][1];
}

int DailyPuzzlePersistentStateSaverV1::StacksV1_GetItem(std::uint16_t puzzleIndex, int row,
                                                        int col) const {
    if (row < 0 || row > 4 || col < 0 || col > 4 || !StacksV1_IsValid(puzzleIndex)) return -1;
    const int cell = 5 * row + col;
    // Byte 0 is the type and byte 1 the moves allowed, so cells start at byte 2, two to a byte
    // with the even cell in the high half. Row 1, column 2 is cell 7: the low half of byte 5.
    const std::uint8_t packed = state.puzzles[puzzleIndex][2 + cell / 2];
    const int value = cell % 2 == 0 ? packed >> 4 : packed & 0x0F;
    // Stored values 8 to 11 become items 0 to 3. Anything else gives -1, the same answer as for a
    // bad position or puzzle.
    return value >= 8 && value <= 11 ? value - 8 : -1;
}

// ---- dates ------------------------------------------------------------------------------

std::optional<std::uint32_t> DailyPuzzlePersistentStateSaverV1::ClampedStartDate() const {
    // Dates are numbers of the form yyyymmdd, so comparing them as integers compares them as
    // dates. One that is too early gives no value, and the getters then fall back to 2020, 1 and
    // 1, which agrees with the lower bound in GetStartDate.
    if (state.startDate < EARLIEST_START_DATE) return std::nullopt;
    return std::min(state.startDate, LATEST_START_DATE);
}

std::uint32_t DailyPuzzlePersistentStateSaverV1::GetStartDate() const {
    return std::clamp(state.startDate, EARLIEST_START_DATE, LATEST_START_DATE);
}

std::uint16_t DailyPuzzlePersistentStateSaverV1::GetStartYear() const {
    const auto date = ClampedStartDate();
    return date ? static_cast<std::uint16_t>(*date / 10000) : 2020;
}

std::uint8_t DailyPuzzlePersistentStateSaverV1::GetStartMonth() const {
    const auto date = ClampedStartDate();
    if (!date) return 1;
    const std::uint32_t month = *date / 100 % 100;
    // The range check limits the number as a whole, not its parts: 20211305 passes it with month
    // 13, which becomes 1 here.
    return month == 0 || month > 12 ? 1 : static_cast<std::uint8_t>(month);
}

std::uint8_t DailyPuzzlePersistentStateSaverV1::GetStartDay() const {
    const auto date = ClampedStartDate();
    if (!date) return 1;
    const std::uint32_t day = *date % 100;
    return day == 0 ? 1 : static_cast<std::uint8_t>(day);
}

std::chrono::year_month_day DailyPuzzlePersistentStateSaverV1::GetPuzzleDate(
    std::uint16_t puzzleIndex) const {
    using namespace std::chrono;
    const sys_days firstOfMonth =
        year(GetStartYear()) / month(GetStartMonth()) / day(1);
    // Counting from the first of the month lets the calendar arithmetic carry over month ends.
    // With a start date of 20210130, puzzle 3 is 1 January plus 32 days, 2 February. A start day
    // the month lacks carries over too: 20210231 puts puzzle 0 on 3 March.
    return year_month_day(firstOfMonth + days(GetStartDay() - 1 + puzzleIndex));
}

// ---- searches ---------------------------------------------------------------------------

bool DailyPuzzlePersistentStateSaverV1::DailyPuzzleFinderCheck(bool useSameType,
                                                               std::uint16_t puzzleIndex,
                                                               std::uint8_t puzzleType) const {
    return !useSameType || IsConfigurationOfType(puzzleIndex, puzzleType);
}

int DailyPuzzlePersistentStateSaverV1::LastSearchedIndex() const {
    // An empty catalogue gives -1, which keeps the search loops from running.
    return std::min<int>(LAST_SEARCHED_INDEX, GetDailyPuzzleCount() - 1);
}

bool DailyPuzzlePersistentStateSaverV1::Qualifies(int index, bool useSameType,
                                                  std::uint8_t type) const {
    const auto puzzleIndex = static_cast<std::uint16_t>(index);
    return IsValid(puzzleIndex) && DailyPuzzleFinderCheck(useSameType, puzzleIndex, type);
}

// Indices at or past the puzzle count never qualify, so each loop stops at the last held index
// instead of walking the whole 16-bit range; the order of the candidates is unchanged.
std::uint16_t DailyPuzzlePersistentStateSaverV1::GetNextValidDailyPuzzleIndex(
    std::uint16_t fromIndex, bool useSameType) const {
    // Taken from the starting puzzle, and it matters only when useSameType is set.
    const std::uint8_t type = GetDailyPuzzleType(fromIndex);
    const int last = LastSearchedIndex();
    auto qualifies = [&](int i) { return Qualifies(i, useSameType, type); };
    for (int i = fromIndex + 1; i <= last; ++i) {
        if (qualifies(i)) return static_cast<std::uint16_t>(i);
    }
    // Wraps round to the beginning and tries fromIndex itself last, so a lone valid puzzle is its
    // own successor. With five valid puzzles, a search from 3 tries 4, and one from 4 goes on to
    // 0.
    for (int i = 0; i <= std::min<int>(fromIndex, last); ++i) {
        if (qualifies(i)) return static_cast<std::uint16_t>(i);
    }
    return RESERVED_INVALID_DAILY_PUZZLE;
}

std::uint16_t DailyPuzzlePersistentStateSaverV1::GetPreviousValidDailyPuzzleIndex(
    std::uint16_t fromIndex, bool useSameType) const {
    const std::uint8_t type = GetDailyPuzzleType(fromIndex);
    const int last = LastSearchedIndex();
    auto qualifies = [&](int i) { return Qualifies(i, useSameType, type); };
    // A start past the end is brought back to the last searched index. From 0 this loop has
    // nothing to try, and the one below wraps round to the end.
    for (int i = std::min<int>(fromIndex - 1, last); i >= 0; --i) {
        if (qualifies(i)) return static_cast<std::uint16_t>(i);
    }
    for (int i = last; i > fromIndex; --i) {
        if (qualifies(i)) return static_cast<std::uint16_t>(i);
    }
    // The starting puzzle comes last here as well, after every other candidate has failed.
    if (qualifies(fromIndex)) return fromIndex;
    return RESERVED_INVALID_DAILY_PUZZLE;
}

}  // namespace daily
