/*
 * Gives meaning to a flat array of 32-bit words: accessors check a level, star, minigame or theme
 * number, turn it into a word index or bit, and go through GetDataPoint and SetDataPoint, the two
 * places here that touch the array. Packed fields are changed by reading the whole word, replacing
 * some bits and writing it back, so neighbouring bits survive. Changes stay in memory until the
 * file side saves them. The index constants are the layout of existing saves, so moving one would
 * make old progress read as something else.
 */
#include "save/persistent_state_saver_v1.h"

#include <string>

namespace save {

namespace {

// The data-point map. Level n uses data point n; minigame m's high score 100 + m; the coins
// paid towards theme t, 115 + t. 112, 113 and 158 are reserved: kept as read, never touched.
// The rest of the map (identity, one-time flags, daily puzzles) is in the _flags file.
constexpr int COINS_INDEX = 0;
// Minigames count from 1, so scores occupy 101..108.
constexpr int MINIGAME_HI_SCORE_BASE = 100;
constexpr int MUSIC_VOLUME_INDEX = 110;
constexpr int SOUND_EFFECTS_VOLUME_INDEX = 111;
constexpr int CURRENT_THEME_INDEX = 114;
constexpr int UNLOCKED_THEMES_INDEX = 115;
// Shares the number 115 with the unlock word without clashing, because themes count from 1: theme
// 1 uses 116 and theme 32 uses 147.
constexpr int THEME_COINS_PAID_BASE = 115;
constexpr int MINIGAME_TOKENS_INDEX = 150;
constexpr int TOKEN_SPIN_HISTORY_INDEX = 151;
constexpr int MINIGAME_TOKENS_USED_INDEX = 152;

// A ninth minigame would put its score in data point 109, which is TUTORIAL_FLAG_INDEX.
constexpr int NUM_MINIGAMES = 8;
// One bit per theme fills the unlock word exactly. A theme 33 would wrap round to theme 1's bit,
// and a theme 35 would keep its paid coins in 150, the token count.
constexpr std::uint32_t NUM_UNLOCKABLE_THEMES = 32;
// The second-star repair only concerns levels that existed in the releases that had the fault.
constexpr int LAST_LEVEL_OF_SECOND_STAR_REPAIR = 43;

// Level word bits; bit 4 is reserved.
constexpr std::uint8_t LEVEL_COMPLETE_BIT = 0;
// Star numbers serve directly as bit numbers, so star 2 is bit 2 of its level's word.
constexpr std::uint8_t FIRST_STAR_BIT = 1;
constexpr std::uint8_t LAST_STAR_BIT = 3;

constexpr float MAX_VOLUME = 100.0f;
// The same limit as MAX_VOLUME in integer form; the two have to change together.
constexpr std::uint32_t MAX_STORED_VOLUME = 100;

}  // namespace

// ---- raw access -----------------------------------------------------------------------------

std::uint32_t PersistentStateSaverV1::GetDataPoint(int index) const {
    // The state test must come first, since the size of the array cannot be asked for when there
    // is no state.
    if (!state || index < 0 || static_cast<std::size_t>(index) >= state->dataPoints.size()) {
        return DEFAULT_VALUE;
    }
    return state->dataPoints[static_cast<std::size_t>(index)];
}

void PersistentStateSaverV1::SetDataPoint(int index, std::uint32_t value) {
    if (!state || index < 0 || static_cast<std::size_t>(index) >= state->dataPoints.size()) {
        return;
    }
    state->dataPoints[static_cast<std::size_t>(index)] = value;
}

std::uint8_t PersistentStateSaverV1::GetByte(int index, int byteNum) const {
    // Byte 2 of 0xAABBCCDD is found with a shift of 16 and is 0xBB.
    const int shift = (byteNum >= 1 && byteNum <= 3) ? 8 * byteNum : 0;
    return static_cast<std::uint8_t>(GetDataPoint(index) >> shift);
}

void PersistentStateSaverV1::SetByte(int index, int byteNum, std::uint8_t byteValue) {
    const int shift = (byteNum >= 1 && byteNum <= 3) ? 8 * byteNum : 0;
    const std::uint32_t mask = std::uint32_t{0xFF} << shift;
    // Clears the old byte, then puts in the new one: setting byte 1 of 0x11223344 to 0xFF uses the
    // mask 0x0000FF00 and gives 0x1122FF44.
    SetDataPoint(index, (GetDataPoint(index) & ~mask) | (std::uint32_t{byteValue} << shift));
}

void PersistentStateSaverV1::IncrementDataPoint(int index) {
    SetDataPoint(index, GetDataPoint(index) + 1);  // unsigned: wraps modulo 2^32
}

std::uint32_t PersistentStateSaverV1::GetMask(std::uint8_t bitNum) {
    // Shifting a 32-bit value by 32 or more is undefined, hence the modulo; bit 33 means bit 1.
    return std::uint32_t{1} << (bitNum % 32);
}

bool PersistentStateSaverV1::BitToBool(std::uint32_t value, std::uint8_t bitNum) {
    return (value & GetMask(bitNum)) != 0;
}

std::uint32_t PersistentStateSaverV1::SetBit(std::uint32_t value, std::uint8_t bitNum, bool flag) {
    return flag ? (value | GetMask(bitNum)) : (value & ~GetMask(bitNum));
}

bool PersistentStateSaverV1::GetFlag(int index, std::uint8_t bitNum) const {
    return BitToBool(GetDataPoint(index), bitNum);
}

void PersistentStateSaverV1::SetFlag(int index, std::uint8_t bitNum, bool flag) {
    SetDataPoint(index, SetBit(GetDataPoint(index), bitNum, flag));
}

// ---- levels, stars and coins ----------------------------------------------------------------

bool PersistentStateSaverV1::IsValidLevelNumber(int levelNum) {
    // Level 0 has to be refused because data point 0 holds the coins.
    return levelNum >= 1 && levelNum <= MAX_PERSISTENT_STATE_LEVEL_NUM;
}

std::uint32_t PersistentStateSaverV1::GetNumCoins() const {
    return GetDataPoint(COINS_INDEX);
}

void PersistentStateSaverV1::SetNumCoins(std::uint32_t numCoins) {
    SetDataPoint(COINS_INDEX, numCoins);
}

bool PersistentStateSaverV1::IsLevelComplete(int levelNum) const {
    return IsValidLevelNumber(levelNum) && GetFlag(levelNum, LEVEL_COMPLETE_BIT);
}

void PersistentStateSaverV1::SetLevelComplete(int levelNum) {
    if (IsValidLevelNumber(levelNum)) SetFlag(levelNum, LEVEL_COMPLETE_BIT, true);
}

bool PersistentStateSaverV1::IsStarCollected(int levelNum, std::uint8_t starNum) const {
    return IsValidLevelNumber(levelNum) && starNum >= FIRST_STAR_BIT && starNum <= LAST_STAR_BIT &&
           GetFlag(levelNum, starNum);
}

void PersistentStateSaverV1::SetStarCollected(int levelNum, std::uint8_t starNum) {
    // A star number outside 1..3 would land on the complete bit or a reserved bit.
    if (IsValidLevelNumber(levelNum) && starNum >= FIRST_STAR_BIT && starNum <= LAST_STAR_BIT) {
        SetFlag(levelNum, starNum, true);
    }
}

int PersistentStateSaverV1::GetNumStars() const {
    int stars = 0;
    for (int level = 1; level <= MAX_PERSISTENT_STATE_LEVEL_NUM; ++level) {
        for (std::uint8_t star = FIRST_STAR_BIT; star <= LAST_STAR_BIT; ++star) {
            // Reads the flag directly, as both loops already stay within the valid level and star
            // numbers.
            if (GetFlag(level, star)) ++stars;
        }
    }
    return stars;
}

int PersistentStateSaverV1::GetMaxCompletedLevel(bool /*allowSkips*/) const {
    int level = 1;
    while (level <= MAX_PERSISTENT_STATE_LEVEL_NUM && IsLevelComplete(level)) ++level;
    // The loop stops at the first incomplete level, so the answer is one less. With 1, 2, 3 and 5
    // complete it stops at 4 and gives 3; with all complete it stops at 91 and gives 90.
    return level - 1;
}

void PersistentStateSaverV1::RunSecondStarMigration() {
    if (!state) return;
    for (int level = 1; level <= LAST_LEVEL_OF_SECOND_STAR_REPAIR; ++level) {
        // Only ever adds a star: a level word of 9 (complete, star 3) becomes 13.
        if (IsStarCollected(level, 3) && !IsStarCollected(level, 2)) SetStarCollected(level, 2);
    }
}

// ---- minigames and tokens -------------------------------------------------------------------

bool PersistentStateSaverV1::IsValidMinigameNumber(int minigameNum) {
    return minigameNum >= 1 && minigameNum <= NUM_MINIGAMES;
}

std::uint32_t PersistentStateSaverV1::GetMinigameHiScore(int minigameNum) const {
    // Without this check number 10 would return the music volume word as a score.
    if (!IsValidMinigameNumber(minigameNum)) return DEFAULT_VALUE;
    return GetDataPoint(MINIGAME_HI_SCORE_BASE + minigameNum);
}

void PersistentStateSaverV1::SetMinigameHiScore(int minigameNum, std::uint32_t value) {
    if (IsValidMinigameNumber(minigameNum))
        SetDataPoint(MINIGAME_HI_SCORE_BASE + minigameNum, value);
}

std::array<bool, 9> PersistentStateSaverV1::GetMinigameUnlockedStates() const {
    std::array<bool, 9> unlocked{};
    for (int minigame = 1; minigame <= NUM_MINIGAMES; ++minigame) {
        // Does not depend on the state, so the answer is the same when there is none.
        unlocked[static_cast<std::size_t>(minigame)] = true;
    }
    return unlocked;
}

std::uint32_t PersistentStateSaverV1::GetNumMinigameTokens() const {
    return GetDataPoint(MINIGAME_TOKENS_INDEX);
}

void PersistentStateSaverV1::SetNumMinigameTokens(std::uint32_t value) {
    SetDataPoint(MINIGAME_TOKENS_INDEX, value);
}

void PersistentStateSaverV1::IncrementMinigameTokens() {
    IncrementDataPoint(MINIGAME_TOKENS_INDEX);
}

void PersistentStateSaverV1::DecrementMinigameTokens() {
    const std::uint32_t tokens = GetNumMinigameTokens();
    // An unsigned 0 minus 1 would become 4294967295 tokens.
    if (tokens > 0) SetNumMinigameTokens(tokens - 1);
}

// Separate from the token balance: neither this nor DecrementMinigameTokens calls the other, so a
// caller that wants both counts moved calls both.
void PersistentStateSaverV1::IncrementMinigameTokensUsed() {
    IncrementDataPoint(MINIGAME_TOKENS_USED_INDEX);
}

std::uint32_t PersistentStateSaverV1::GetMinigameTokensUsed() const {
    return GetDataPoint(MINIGAME_TOKENS_USED_INDEX);
}

void PersistentStateSaverV1::StoreMinigameTokenSpinResult(std::uint8_t minigameNum) {
    const std::uint32_t history = GetDataPoint(TOKEN_SPIN_HISTORY_INDEX);
    // Four bits per result, newest lowest; the shift pushes the oldest out at the top. Storing 3
    // and then 5 in an empty history gives 0x35, so look-back 0 is 5 and look-back 1 is 3.
    SetDataPoint(TOKEN_SPIN_HISTORY_INDEX, (history << 4) | (minigameNum & 0xFu));
}

std::uint8_t PersistentStateSaverV1::GetMinigameTokenSpinResult(int lookback) const {
    // Look-back 8 would shift by the full 32 bits, which is undefined, as is a negative shift.
    // Slots not yet filled also read 0.
    if (lookback < 0 || lookback > 7) return 0;
    return static_cast<std::uint8_t>((GetDataPoint(TOKEN_SPIN_HISTORY_INDEX) >> (4 * lookback)) &
                                     0xFu);
}

// ---- settings -------------------------------------------------------------------------------

// Volumes are stored inverted so that a new state, all zeros, means full volume.
float PersistentStateSaverV1::InvertVolume(float value) {
    const float inverted = MAX_VOLUME - value;
    // Written so that a NaN lands on 0 rather than reaching the unsigned conversion.
    if (!(inverted > 0.0f)) return 0.0f;
    // Reached with a value above 100 when the input is negative: -20 inverts to 120 and is held at
    // 100, which is silence. An input above 100 was already turned into 0, full volume, by the
    // line before.
    return inverted > MAX_VOLUME ? MAX_VOLUME : inverted;
}

std::uint32_t PersistentStateSaverV1::ClampUintVolume(std::uint32_t value) {
    return value < MAX_STORED_VOLUME ? value : MAX_STORED_VOLUME;
}

void PersistentStateSaverV1::SetVolume(int dataPointNum, float value) {
    // InvertVolume is within 0..100, so the conversion truncates towards zero safely.
    const auto stored = static_cast<std::uint32_t>(InvertVolume(value));
    SetDataPoint(dataPointNum, ClampUintVolume(stored));
}

// A stored word above 100, say 4000, counts as 100 and reads as volume 0. Without a state the word
// reads 0, so the volume is 100.
float PersistentStateSaverV1::GetVolume(int dataPointNum) const {
    return InvertVolume(static_cast<float>(ClampUintVolume(GetDataPoint(dataPointNum))));
}

void PersistentStateSaverV1::SetMusicVolume(float value) {
    SetVolume(MUSIC_VOLUME_INDEX, value);
}

void PersistentStateSaverV1::SetSoundEffectsVolume(float value) {
    SetVolume(SOUND_EFFECTS_VOLUME_INDEX, value);
}

float PersistentStateSaverV1::GetMusicVolume() const {
    return GetVolume(MUSIC_VOLUME_INDEX);
}

float PersistentStateSaverV1::GetSoundEffectsVolume() const {
    return GetVolume(SOUND_EFFECTS_VOLUME_INDEX);
}

// ---- themes ---------------------------------------------------------------------------------

std::uint32_t PersistentStateSaverV1::GetCurrentTheme() const {
    return GetDataPoint(CURRENT_THEME_INDEX);
}

void PersistentStateSaverV1::SetCurrentTheme(std::uint32_t themeNumber) {
    SetDataPoint(CURRENT_THEME_INDEX, themeNumber);
}

bool PersistentStateSaverV1::IsThemeUnlocked(std::uint32_t themeNumber) const {
    if (themeNumber <= 1) return true;  // the default theme and the first theme come free
    // Must come before the narrowing to eight bits below, where theme 258 would otherwise turn
    // into bit 1 and answer for theme 2.
    if (themeNumber > NUM_UNLOCKABLE_THEMES) return false;
    // Theme n is bit n - 1, so theme 2 is bit 1 and theme 32 is bit 31.
    return GetFlag(UNLOCKED_THEMES_INDEX, static_cast<std::uint8_t>(themeNumber - 1));
}

bool PersistentStateSaverV1::UnlockTheme(std::uint32_t themeNumber) {
    // Theme 0 is refused here although IsThemeUnlocked answers true for it: it has no bit, and 0 -
    // 1 would wrap.
    if (themeNumber < 1 || themeNumber > NUM_UNLOCKABLE_THEMES) return false;
    SetFlag(UNLOCKED_THEMES_INDEX, static_cast<std::uint8_t>(themeNumber - 1), true);
    // Tells only that the number was in range: unlocking a theme twice gives true both times, and
    // the coins paid are not looked at.
    return true;
}

std::uint32_t PersistentStateSaverV1::GetCoinsPaidTowardsTheme(std::uint32_t themeNumber) const {
    // Theme 0 would otherwise land on 115 and return the unlock bits as a coin count.
    if (themeNumber < 1 || themeNumber > NUM_UNLOCKABLE_THEMES) return DEFAULT_VALUE;
    return GetDataPoint(THEME_COINS_PAID_BASE + static_cast<int>(themeNumber));
}

void PersistentStateSaverV1::SetCoinsPaidTowardsTheme(std::uint32_t themeNumber,
                                                      std::uint32_t numCoins) {
    if (themeNumber < 1 || themeNumber > NUM_UNLOCKABLE_THEMES) return;
    // Replaces the amount rather than adding to it, and neither takes the coins from the player's
    // total nor unlocks the theme; those are separate calls.
    SetDataPoint(THEME_COINS_PAID_BASE + static_cast<int>(themeNumber), numCoins);
}

}  // namespace save
