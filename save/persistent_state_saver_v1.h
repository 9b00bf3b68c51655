#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/storage.h"
#include "save/persistent_state_v1.h"

namespace save {

// The progress store: everything the game remembers between launches, as one flat array of
// 32-bit data points, and the save file it lives in.
//
// The application object makes one at start-up and keeps it for the whole run. Every other
// part of the game reads and writes progress only through the named accessors below, which
// carry the fixed map from meaning to data point and bit. Accessors never fail: an argument out
// of range reads 0 / false and is not written, and so does everything when there is no state
// (the save file exists but could not be read; nothing is saved in such a run, so the file is
// left on disk untouched). Main thread only; no locks.
class PersistentStateSaverV1 {
public:
    // A uniform random number in [0, 1]. The application hands in a draw from the process's one
    // seeded source so that runs can be pinned.
    using RandomUnit = std::function<float()>;

    static constexpr std::uint32_t DEFAULT_VALUE = 0;
    static constexpr int MIN_DATA_POINTS = 1024;
    static constexpr int TUTORIAL_FLAG_INDEX = 109;
    static constexpr int MAX_PERSISTENT_STATE_LEVEL_NUM = 90;
    // Signature of a record read from the old file (little-endian there: 01 'Q' 'E' 'L').
    static constexpr std::uint32_t SIGNATURE = 0x4C455101;
    // Signature of the current file and of every record in use (big-endian: 'W' 'K' 00 01).
    static constexpr std::uint32_t NEW_SIGNATURE = 0x574B0001;

    static constexpr std::string_view NEW_DATA_FILENAME = "wendrick_qel_s.dat";
    static constexpr std::string_view NEW_DATA_FILENAME_TEST = "wendrick_qel_s_test.dat";
    static constexpr std::string_view DATA_FILENAME = "wendrick_qel.dat";
    static constexpr std::string_view DATA_FILENAME_TEST = "wendrick_qel_test.dat";

    // Obtains the state: reads the current file when it exists (and stops there, even when it
    // cannot be read), else migrates the old file when that exists, else makes a new state.
    // Writes nothing. `storage` is the persistent data folder and must outlive the store;
    // `randomUnit` draws the group id of a new state and must be callable.
    PersistentStateSaverV1(bool testMode, engine::platform::Storage& storage,
                           RandomUnit randomUnit);

    // ---- save file ----------------------------------------------------------------------
    // Writes the current file (atomically: temporary file in the data folder, flushed, renamed
    // over the old save). True on success; false without a state, with 65536 or more data
    // points, or when storage fails, in which case the file on disk is as it was.
    bool Save();
    // The bytes Save would write now, for a writer on another thread; none when Save would
    // answer false without touching the disk (LastSaveFailure then says why).
    std::optional<std::vector<std::uint8_t>> SaveFileBytes();
    // The outcome of writing SaveFileBytes elsewhere, as LastSaveFailure reports it.
    void RecordSaveOutcome(bool written, engine::platform::WriteFailure failure);
    // The current file's name in the data folder.
    std::string_view SaveFileName() const { return NewDataName(); }
    // Why the last Save failed (the path and the system's error); empty after a success.
    const engine::platform::WriteFailure& LastSaveFailure() const { return lastSaveFailure; }
    // A state exists. False means the save file could not be read and nothing will be saved.
    bool CanWriteToState() const { return state.has_value(); }
    // This run's state came from the old file.
    bool FileMigrationOccurred() const { return fileWasMigrated; }
    // A copy of all data points; none without a state.
    std::optional<std::vector<std::uint32_t>> CopyDataPoints() const;
    // The last error met while reading the old file, or null; informational only.
    std::exception_ptr ExceptionThrown() const { return exceptionThrown; }
    // Full paths of the old and the current file in the data folder.
    std::string GetDataFilename() const;
    std::string GetNewDataFilename() const;

    // ---- tutorial and other flags -------------------------------------------------------
    // Bit `bitNum` (modulo 32) of data point `index`; other parts use TUTORIAL_FLAG_INDEX.
    bool GetFlag(int index, std::uint8_t bitNum) const;
    void SetFlag(int index, std::uint8_t bitNum, bool flag);

    // ---- levels, stars and coins --------------------------------------------------------
    std::uint32_t GetNumCoins() const;
    void SetNumCoins(std::uint32_t numCoins);
    // Level numbers run 1..90; others read false and are not written.
    bool IsLevelComplete(int levelNum) const;
    void SetLevelComplete(int levelNum);
    // Stars are numbered 1..3; other star numbers read false and are not written.
    bool IsStarCollected(int levelNum, std::uint8_t starNum) const;
    void SetStarCollected(int levelNum, std::uint8_t starNum);
    // Stars collected over all levels, 0..270.
    int GetNumStars() const;
    // The length of the unbroken run of completed levels from level 1 (0..90); `allowSkips`
    // is always false in this game and changes nothing.
    int GetMaxCompletedLevel(bool allowSkips) const;
    // Earlier releases could award star 3 without star 2 on levels 1..43; gives those levels
    // star 2. Run once per start-up, right after construction; running it again changes nothing.
    void RunSecondStarMigration();

    // ---- minigames and tokens -----------------------------------------------------------
    // Minigame numbers run 1..8; others read 0 and are not written.
    std::uint32_t GetMinigameHiScore(int minigameNum) const;
    // Stores the score as given; the caller decides whether it beats the old one.
    void SetMinigameHiScore(int minigameNum, std::uint32_t value);
    // Indexed by minigame number: entry 0 (no minigame) false, 1..8 true.
    std::array<bool, 9> GetMinigameUnlockedStates() const;
    std::uint32_t GetNumMinigameTokens() const;
    void IncrementMinigameTokens();
    // Stops at 0.
    void DecrementMinigameTokens();
    void IncrementMinigameTokensUsed();
    std::uint32_t GetMinigameTokensUsed() const;
    // Pushes `minigameNum` (mod 16) onto the history of the last eight spin results.
    void StoreMinigameTokenSpinResult(std::uint8_t minigameNum);
    // 0 = the most recent result .. 7 = the eighth most recent; other look-backs answer 0.
    std::uint8_t GetMinigameTokenSpinResult(int lookback) const;

    // ---- settings (volumes 0..100) ------------------------------------------------------
    void SetMusicVolume(float value);
    void SetSoundEffectsVolume(float value);
    float GetMusicVolume() const;
    float GetSoundEffectsVolume() const;

    // ---- themes -------------------------------------------------------------------------
    // No range check: at start-up the application replaces a number that names no theme.
    std::uint32_t GetCurrentTheme() const;
    void SetCurrentTheme(std::uint32_t themeNumber);
    // Themes 0 and 1 are always unlocked; numbers above 32 never are.
    bool IsThemeUnlocked(std::uint32_t themeNumber) const;
    // True when `themeNumber` is 1..32 (and now unlocked); false, changing nothing, otherwise.
    bool UnlockTheme(std::uint32_t themeNumber);
    // Themes 1..32; others read 0 and are not written.
    std::uint32_t GetCoinsPaidTowardsTheme(std::uint32_t themeNumber) const;
    void SetCoinsPaidTowardsTheme(std::uint32_t themeNumber, std::uint32_t numCoins);

    // ---- identity, group and one-time flags ---------------------------------------------
    std::uint32_t GetTestGroupId() const;
    bool IsTestGroup(std::uint32_t id) const;
    void SetAnalyticsUserId(std::uint32_t high, std::uint32_t low);
    void SetAnalyticsUserKey(std::uint32_t high, std::uint32_t low);
    // The 64-bit identity as signed decimal text ("-2" when all bits but bit 0 are set).
    std::string GetAnalyticsUserId() const;
    // The 64-bit key as unsigned decimal text.
    std::string GetAnalyticsUserKey() const;
    // Either half of the identity is non-zero.
    bool IsRegisteredForAnalytics() const;
    std::uint8_t GetShowcaseCycle() const;
    void SetShowcaseCycle(std::uint8_t value);
    std::uint8_t GetLastShowcasedTheme() const;
    void SetLastShowcasedTheme(std::uint8_t value);
    bool FirstTutorialCompleted() const;
    void SetFirstTutorialCompleted();
    void SetFreeGiftAvailable(bool available);
    bool IsFreeGiftAvailable() const;
    void SetThemeManagerAccessed();
    bool HasThemeManagerBeenAccessed() const;
    void SetUserRatingAsked();
    bool HasUserRatingBeenAsked() const;
    void SetCompletedAnyPuzzle();
    bool HasCompletedAnyPuzzle() const;
    void SetHasAnsweredFirstStartAgreement();
    bool HasAnsweredFirstStartAgreement() const;
    void SetAwardedFirstOpenBonus();
    bool HasBeenAwardedFirstOpenBonus() const;

    // ---- daily puzzle results (indices of the daily catalogue; only 0..8191 are kept) -----
    void SetDailyPuzzleAttempted(std::uint16_t puzzleIndex);
    void SetDailyPuzzleCompleted(std::uint16_t puzzleIndex);
    bool HasDailyPuzzleBeenAttempted(std::uint16_t puzzleIndex) const;
    bool HasDailyPuzzleBeenCompleted(std::uint16_t puzzleIndex) const;

private:
    // Raw access; every index below 0 or past the end, and everything without a state, reads
    // DEFAULT_VALUE and is not written.
    std::uint32_t GetDataPoint(int index) const;
    void SetDataPoint(int index, std::uint32_t value);
    // Byte 1..3 is bits 8*byteNum upwards; every other byteNum means byte 0.
    std::uint8_t GetByte(int index, int byteNum) const;
    void SetByte(int index, int byteNum, std::uint8_t byteValue);
    void IncrementDataPoint(int index);
    static std::uint32_t GetMask(std::uint8_t bitNum);
    static bool BitToBool(std::uint32_t value, std::uint8_t bitNum);
    static std::uint32_t SetBit(std::uint32_t value, std::uint8_t bitNum, bool flag);

    static bool IsValidLevelNumber(int levelNum);
    static bool IsValidMinigameNumber(int minigameNum);
    void SetNumMinigameTokens(std::uint32_t value);

    static float InvertVolume(float value);
    static std::uint32_t ClampUintVolume(std::uint32_t value);
    void SetVolume(int dataPointNum, float value);
    float GetVolume(int dataPointNum) const;

    void SetTestGroupId(std::uint32_t value);
    void SetTestGroupId(std::uint32_t id1, std::uint32_t id2, float split);
    std::uint64_t GetUint64(int highIndex) const;

    static int GetDataPointForDailyPuzzleIndex(std::uint16_t puzzleIndex);
    static std::uint8_t GetBitNumForDailyPuzzleIndex(std::uint16_t puzzleIndex,
                                                     bool attemptedOrCompletedFlag);
    void SetDailyPuzzleBit(std::uint16_t puzzleIndex, bool completed);
    bool GetDailyPuzzleBit(std::uint16_t puzzleIndex, bool completed) const;

    // File side (persistent_state_saver_v1_file.cpp).
    void CreateNewState();
    void CreateState(std::uint32_t signature);
    std::string_view DataName() const;
    std::string_view NewDataName() const;
    static std::optional<PersistentStateV1> Deserialize(const engine::platform::Storage& storage,
                                                        std::string_view name);
    bool Serialize(std::string_view name);
    void LoadState(std::string_view name);
    void SetMinDataPointsSize();

    std::optional<PersistentStateV1> state;
    std::exception_ptr exceptionThrown;
    engine::platform::WriteFailure lastSaveFailure;
    bool testMode = false;
    bool fileWasMigrated = false;
    engine::platform::Storage& storage;
    RandomUnit randomUnit;
};

}  // namespace save
