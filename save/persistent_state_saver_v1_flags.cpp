/*
 * Maps identity, test group, one-time flags and daily puzzle results onto fixed places in the
 * array of 32-bit data points. The accessors keep no state of their own: they turn their arguments
 * into an index, and where needed a byte or bit number, and pass these to shared helpers such as
 * GetDataPoint, SetByte and SetFlag. The indices and bit numbers are part of the saved format, so
 * moving one makes existing records read back as something else. A 64-bit value takes two
 * neighbouring data points, high half first.
 */
#include "save/persistent_state_saver_v1.h"

#include <string>

namespace save {

namespace {

// Identity, group, one-time flags and daily puzzle results in the data-point map.
constexpr int TEST_GROUP_INDEX = 148;
constexpr int ONE_TIME_FLAGS_INDEX = 149;
constexpr int ANALYTICS_USER_ID_INDEX = 153;   // high half; 154 the low half
constexpr int ANALYTICS_USER_KEY_INDEX = 155;  // high half; 156 the low half
constexpr int SHOWCASE_INDEX = 157;            // byte 0 cycle, byte 1 last theme, rest 0
constexpr int DAILY_PUZZLE_BASE = 512;         // 16 puzzles of 2 bits per data point
// At 16 puzzles per data point this limit fills 8192 / 16 = 512 data points, 512 to 1023. Raising
// it needs a longer record.
constexpr std::uint16_t MAX_DAILY_PUZZLES = 8192;

// One-time flag bits (data point 149); bits 3, 5 and 7 are reserved.
constexpr std::uint8_t FREE_GIFT_BIT = 0;
constexpr std::uint8_t THEME_MANAGER_ACCESSED_BIT = 1;
constexpr std::uint8_t USER_RATING_ASKED_BIT = 2;
constexpr std::uint8_t COMPLETED_ANY_PUZZLE_BIT = 4;
constexpr std::uint8_t ANSWERED_FIRST_START_AGREEMENT_BIT = 6;
constexpr std::uint8_t AWARDED_FIRST_OPEN_BONUS_BIT = 8;

// Tutorial flag bits (data point 109).
constexpr std::uint8_t FIRST_TUTORIAL_BIT = 0;

}  // namespace

// ---- identity, group and one-time flags -----------------------------------------------------

void PersistentStateSaverV1::SetTestGroupId(std::uint32_t value) {
    SetDataPoint(TEST_GROUP_INDEX, value);
}

// Stores id1 when split is greater than the random draw and id2 otherwise, equality included: with
// a split of 0.3, a draw of 0.2 gives id1 and a draw of 0.7 gives id2. Each call draws afresh and
// overwrites the stored group, so a lasting assignment needs a single call.
void PersistentStateSaverV1::SetTestGroupId(std::uint32_t id1, std::uint32_t id2, float split) {
    const float r = randomUnit();
    SetTestGroupId(split > r ? id1 : id2);
}

std::uint32_t PersistentStateSaverV1::GetTestGroupId() const {
    return GetDataPoint(TEST_GROUP_INDEX);
}

bool PersistentStateSaverV1::IsTestGroup(std::uint32_t id) const {
    return GetTestGroupId() == id;
}

void PersistentStateSaverV1::SetAnalyticsUserId(std::uint32_t high, std::uint32_t low) {
    SetDataPoint(ANALYTICS_USER_ID_INDEX, high);
    SetDataPoint(ANALYTICS_USER_ID_INDEX + 1, low);
}

void PersistentStateSaverV1::SetAnalyticsUserKey(std::uint32_t high, std::uint32_t low) {
    SetDataPoint(ANALYTICS_USER_KEY_INDEX, high);
    SetDataPoint(ANALYTICS_USER_KEY_INDEX + 1, low);
}

// The high half is widened to 64 bits before the shift, since shifting a 32-bit value by 32 is
// undefined. Halves 1 and 2 give 4294967298.
std::uint64_t PersistentStateSaverV1::GetUint64(int highIndex) const {
    return (std::uint64_t{GetDataPoint(highIndex)} << 32) | GetDataPoint(highIndex + 1);
}

std::string PersistentStateSaverV1::GetAnalyticsUserId() const {
    // The service issues the identity as a signed 64-bit number; the conversion is two's
    // complement, so a set top bit reads back negative.
    return std::to_string(static_cast<std::int64_t>(GetUint64(ANALYTICS_USER_ID_INDEX)));
}

// Printed unsigned, unlike the user id: with all 64 bits set this gives 18446744073709551615,
// where the id would give -1.
std::string PersistentStateSaverV1::GetAnalyticsUserKey() const {
    return std::to_string(GetUint64(ANALYTICS_USER_KEY_INDEX));
}

// An id of zero stands for not registered. Both halves are tested because a valid id may have
// either half zero; the user key plays no part.
bool PersistentStateSaverV1::IsRegisteredForAnalytics() const {
    return GetDataPoint(ANALYTICS_USER_ID_INDEX) != 0 ||
           GetDataPoint(ANALYTICS_USER_ID_INDEX + 1) != 0;
}

std::uint8_t PersistentStateSaverV1::GetShowcaseCycle() const {
    return GetByte(SHOWCASE_INDEX, 0);
}

// Written as a single byte because the last showcased theme shares this data point; storing the
// whole data point would overwrite both.
void PersistentStateSaverV1::SetShowcaseCycle(std::uint8_t value) {
    SetByte(SHOWCASE_INDEX, 0, value);
}

std::uint8_t PersistentStateSaverV1::GetLastShowcasedTheme() const {
    return GetByte(SHOWCASE_INDEX, 1);
}

void PersistentStateSaverV1::SetLastShowcasedTheme(std::uint8_t value) {
    SetByte(SHOWCASE_INDEX, 1, value);
}

bool PersistentStateSaverV1::FirstTutorialCompleted() const {
    return GetFlag(TUTORIAL_FLAG_INDEX, FIRST_TUTORIAL_BIT);
}

void PersistentStateSaverV1::SetFirstTutorialCompleted() {
    SetFlag(TUTORIAL_FLAG_INDEX, FIRST_TUTORIAL_BIT, true);
}

// Takes a value because the gift can become unavailable again, whereas the other flag setters here
// can only switch their flag on.
void PersistentStateSaverV1::SetFreeGiftAvailable(bool available) {
    SetFlag(ONE_TIME_FLAGS_INDEX, FREE_GIFT_BIT, available);
}

bool PersistentStateSaverV1::IsFreeGiftAvailable() const {
    return GetFlag(ONE_TIME_FLAGS_INDEX, FREE_GIFT_BIT);
}

void PersistentStateSaverV1::SetThemeManagerAccessed() {
    SetFlag(ONE_TIME_FLAGS_INDEX, THEME_MANAGER_ACCESSED_BIT, true);
}

bool PersistentStateSaverV1::HasThemeManagerBeenAccessed() const {
    return GetFlag(ONE_TIME_FLAGS_INDEX, THEME_MANAGER_ACCESSED_BIT);
}

void PersistentStateSaverV1::SetUserRatingAsked() {
    SetFlag(ONE_TIME_FLAGS_INDEX, USER_RATING_ASKED_BIT, true);
}

bool PersistentStateSaverV1::HasUserRatingBeenAsked() const {
    return GetFlag(ONE_TIME_FLAGS_INDEX, USER_RATING_ASKED_BIT);
}

void PersistentStateSaverV1::SetCompletedAnyPuzzle() {
    SetFlag(ONE_TIME_FLAGS_INDEX, COMPLETED_ANY_PUZZLE_BIT, true);
}

bool PersistentStateSaverV1::HasCompletedAnyPuzzle() const {
    return GetFlag(ONE_TIME_FLAGS_INDEX, COMPLETED_ANY_PUZZLE_BIT);
}

void PersistentStateSaverV1::SetHasAnsweredFirstStartAgreement() {
    SetFlag(ONE_TIME_FLAGS_INDEX, ANSWERED_FIRST_START_AGREEMENT_BIT, true);
}

bool PersistentStateSaverV1::HasAnsweredFirstStartAgreement() const {
    return GetFlag(ONE_TIME_FLAGS_INDEX, ANSWERED_FIRST_START_AGREEMENT_BIT);
}

void PersistentStateSaverV1::SetAwardedFirstOpenBonus() {
    SetFlag(ONE_TIME_FLAGS_INDEX, AWARDED_FIRST_OPEN_BONUS_BIT, true);
}

bool PersistentStateSaverV1::HasBeenAwardedFirstOpenBonus() const {
    return GetFlag(ONE_TIME_FLAGS_INDEX, AWARDED_FIRST_OPEN_BONUS_BIT);
}

// ---- daily puzzle results -------------------------------------------------------------------

int PersistentStateSaverV1::GetDataPointForDailyPuzzleIndex(std::uint16_t puzzleIndex) {
    // Puzzle 37 lands in data point 512 + 37 / 16 = 514. The index is not checked here, so callers
    // compare it with MAX_DAILY_PUZZLES first.
    return DAILY_PUZZLE_BASE + puzzleIndex / 16;
}

// Each puzzle owns a pair of bits, the even one for attempted and the odd one for completed.
// Puzzle 37 is 5 within its data point, so it uses bits 10 and 11; the highest result is 2 * 15 +
// 1 = 31, which still fits in 32 bits.
std::uint8_t PersistentStateSaverV1::GetBitNumForDailyPuzzleIndex(std::uint16_t puzzleIndex,
                                                                  bool attemptedOrCompletedFlag) {
    return static_cast<std::uint8_t>(2 * (puzzleIndex % 16) + (attemptedOrCompletedFlag ? 1 : 0));
}

// An index past the limit is dropped without a signal to the caller. Bits are only ever set here,
// so repeating a call changes nothing.
void PersistentStateSaverV1::SetDailyPuzzleBit(std::uint16_t puzzleIndex, bool completed) {
    if (puzzleIndex >= MAX_DAILY_PUZZLES) return;
    SetFlag(GetDataPointForDailyPuzzleIndex(puzzleIndex),
            GetBitNumForDailyPuzzleIndex(puzzleIndex, completed), true);
}

// An index past the limit reads as false, the same answer as for a puzzle that was not played.
bool PersistentStateSaverV1::GetDailyPuzzleBit(std::uint16_t puzzleIndex, bool completed) const {
    if (puzzleIndex >= MAX_DAILY_PUZZLES) return false;
    return GetFlag(GetDataPointForDailyPuzzleIndex(puzzleIndex),
                   GetBitNumForDailyPuzzleIndex(puzzleIndex, completed));
}

void PersistentStateSaverV1::SetDailyPuzzleAttempted(std::uint16_t puzzleIndex) {
    SetDailyPuzzleBit(puzzleIndex, false);
}

// Leaves the attempted bit alone, so a puzzle can be completed without counting as attempted
// unless SetDailyPuzzleAttempted is called too.
void PersistentStateSaverV1::SetDailyPuzzleCompleted(std::uint16_t puzzleIndex) {
    SetDailyPuzzleBit(puzzleIndex, true);
}

bool PersistentStateSaverV1::HasDailyPuzzleBeenAttempted(std::uint16_t puzzleIndex) const {
    return GetDailyPuzzleBit(puzzleIndex, false);
}

bool PersistentStateSaverV1::HasDailyPuzzleBeenCompleted(std::uint16_t puzzleIndex) const {
    return GetDailyPuzzleBit(puzzleIndex, true);
}

}  // namespace save
