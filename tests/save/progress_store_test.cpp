// The data-point map of the progress store: every accessor on the data point and bit the map
// gives it, the neutral answers out of range, and the store without a state.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/save/progress_store_fixture.h"

namespace save::testing {
namespace {

// The folder stays empty throughout, since nothing is saved, so each Open makes a new state and
// draws its group from the fixed random value. A draw equal to the split falls to group 25.
TEST_F(ProgressStoreTest, NewStateIsZeroExceptTheGroupId) {
    struct Case {
        float random;
        std::uint32_t group;
    };
    // Group 24 when the split 0.5 is above the draw, else 25.
    for (Case c : {Case{0.0f, 24}, Case{0.49f, 24}, Case{0.5f, 25}, Case{1.0f, 25}}) {
        SCOPED_TRACE(c.random);
        auto store = Open(c.random);
        ASSERT_TRUE(store->CanWriteToState());
        EXPECT_FALSE(store->FileMigrationOccurred());
        EXPECT_EQ(PointsOf(*store), Points({{148, c.group}}));
        EXPECT_EQ(store->GetTestGroupId(), c.group);
        EXPECT_TRUE(store->IsTestGroup(c.group));
        EXPECT_FALSE(store->IsTestGroup(c.group == 24 ? 25 : 24));
    }
    auto store = Open();
    // All points but the group id are zero, so these are the meanings of zero. Volumes are stored
    // as the distance from 100, which makes a zero read as full volume, and themes 0 and 1 are
    // open without any unlock bit.
    EXPECT_EQ(store->GetMusicVolume(), 100.0f);
    EXPECT_EQ(store->GetSoundEffectsVolume(), 100.0f);
    EXPECT_TRUE(store->IsThemeUnlocked(0));
    EXPECT_TRUE(store->IsThemeUnlocked(1));
    EXPECT_FALSE(store->IsThemeUnlocked(2));
    // Minigames are numbered from 1, so entry 0 stands for none and stays false.
    const std::array<bool, 9> unlocked{false, true, true, true, true, true, true, true, true};
    EXPECT_EQ(store->GetMinigameUnlockedStates(), unlocked);
}

TEST_F(ProgressStoreTest, LevelWordsHoldCompleteAndStarBits) {
    // Bit 0 is the complete bit, so without a range check levels 0 and 91 would read these
    // neighbours as completed.
    auto store = Load(Points({{0, 1}, {91, 1}}));  // neighbours of the level range
    const auto before = PointsOf(*store);
    store->SetLevelComplete(7);
    store->SetStarCollected(7, 1);
    store->SetStarCollected(7, 3);
    store->SetStarCollected(90, 2);
    for (int invalid : {-1, 0, 91}) {
        store->SetLevelComplete(invalid);
        store->SetStarCollected(invalid, 1);
        EXPECT_FALSE(store->IsLevelComplete(invalid)) << invalid;
        EXPECT_FALSE(store->IsStarCollected(invalid, 1)) << invalid;
    }
    // Star numbers are 1..3; 0 and 4 would be the complete bit and the reserved bit.
    store->SetStarCollected(8, 0);
    store->SetStarCollected(8, 4);
    EXPECT_FALSE(store->IsStarCollected(7, 0));
    // A star's number is its bit number. Level 7 has bit 0 for complete and bits 1 and 3 for its
    // stars, giving 0b1011; level 90 has only star 2, bit 2, and is not complete. The refused
    // writes to 0, 8 and 91 leave no trace.
    ExpectChanged(before, PointsOf(*store), {{7, 0b1011}, {90, 0b0100}});
    EXPECT_TRUE(store->IsLevelComplete(7));
    EXPECT_TRUE(store->IsStarCollected(7, 3));
    EXPECT_FALSE(store->IsStarCollected(7, 2));
    EXPECT_FALSE(store->IsLevelComplete(90));
    EXPECT_EQ(store->GetNumStars(), 3);
}

TEST_F(ProgressStoreTest, MaxCompletedLevelIsTheUnbrokenRunFromLevelOne) {
    auto store = Open();
    EXPECT_EQ(store->GetMaxCompletedLevel(false), 0);
    // Level 3 is missing, so the run stops at 2 although level 4 is done. Filling the gap takes it
    // straight to 4.
    for (int level : {1, 2, 4}) store->SetLevelComplete(level);
    EXPECT_EQ(store->GetMaxCompletedLevel(false), 2);
    store->SetLevelComplete(3);
    EXPECT_EQ(store->GetMaxCompletedLevel(false), 4);

    // With all levels complete the count must stop at 90, the last level, and the stars come to 90
    // * 3 = 270.
    for (int level = 1; level <= 90; ++level) {
        store->SetLevelComplete(level);
        for (std::uint8_t star = 1; star <= 3; ++star) store->SetStarCollected(level, star);
    }
    EXPECT_EQ(store->GetMaxCompletedLevel(false), 90);
    EXPECT_EQ(store->GetNumStars(), 270);
}

TEST_F(ProgressStoreTest, SecondStarRepairCoversLevelsUpToFortyThree) {
    // Levels 1, 43 and 44 with star 3 and not star 2 (and the reserved bit 4 on level 1);
    // level 2 with stars 2 and 3 already.
    auto store = Load(Points({{1, 0b11001}, {2, 0b1101}, {43, 0b1000}, {44, 0b1001}}));
    const auto before = PointsOf(*store);
    // Level 1 goes from 0b11001 to 0b11101 and level 43 from 0b1000 to 0b1100, complete or not.
    // Level 2 has the star already, and level 44 lies past the repaired range. A second run finds
    // nothing left to do, so repeating the repair does no harm.
    store->RunSecondStarMigration();
    const auto once = PointsOf(*store);
    ExpectChanged(before, once, {{1, 0b11101}, {43, 0b1100}});
    store->RunSecondStarMigration();
    EXPECT_EQ(PointsOf(*store), once);
}

TEST_F(ProgressStoreTest, MinigameHighScoresAndTokens) {
    // Scores sit at 100 + minigame, so the numbers 0 and 9 would hit data points 100 and 109. The
    // latter is the word of tutorial flags, which a stray score would overwrite.
    auto store = Load(Points({{100, 5}, {109, 5}, {150, 0xFFFFFFFF}}));
    const auto before = PointsOf(*store);
    for (int minigame = 1; minigame <= 8; ++minigame) {
        store->SetMinigameHiScore(minigame, 1000u + static_cast<std::uint32_t>(minigame));
    }
    store->SetMinigameHiScore(0, 77);
    store->SetMinigameHiScore(9, 77);
    EXPECT_EQ(store->GetMinigameHiScore(0), 0u);  // data point 100 holds 5, but is no minigame
    EXPECT_EQ(store->GetMinigameHiScore(9), 0u);
    EXPECT_EQ(store->GetMinigameHiScore(3), 1003u);

    store->IncrementMinigameTokens();  // wraps from 2^32 - 1
    EXPECT_EQ(store->GetNumMinigameTokens(), 0u);
    store->DecrementMinigameTokens();  // stays at 0
    store->IncrementMinigameTokens();
    store->IncrementMinigameTokens();
    store->DecrementMinigameTokens();
    store->IncrementMinigameTokensUsed();
    store->IncrementMinigameTokensUsed();
    EXPECT_EQ(store->GetMinigameTokensUsed(), 2u);

    // Tokens go from the wrap to 0, stay at 0, then 1, 2 and back to 1. The used tokens are
    // counted separately in data point 152, and spending a token does not raise that count by
    // itself.
    std::map<int, std::uint32_t> expected{{150, 1}, {152, 2}};
    for (int minigame = 1; minigame <= 8; ++minigame) {
        expected[100 + minigame] = 1000u + static_cast<std::uint32_t>(minigame);
    }
    ExpectChanged(before, PointsOf(*store), expected);
}

// Eight results of four bits share one word. A new one shifts the word left by four and enters at
// the low end, so index 0 is the latest and the ninth push drops the first: 0x12345678 becomes
// 0x23456789.
TEST_F(ProgressStoreTest, SpinHistoryKeepsTheLastEightResults) {
    auto store = Open();
    for (std::uint8_t result = 1; result <= 9; ++result)
        store->StoreMinigameTokenSpinResult(result);
    EXPECT_EQ(store->GetMinigameTokenSpinResult(0), 9);
    EXPECT_EQ(store->GetMinigameTokenSpinResult(1), 8);
    EXPECT_EQ(store->GetMinigameTokenSpinResult(7), 2);
    EXPECT_EQ(store->GetMinigameTokenSpinResult(8), 0);
    EXPECT_EQ(store->GetMinigameTokenSpinResult(-1), 0);
    EXPECT_EQ(PointsOf(*store)[151], 0x23456789u);

    // 0x25 is cut to 5 before it enters; its upper half would otherwise spill into the result
    // before it.
    store->StoreMinigameTokenSpinResult(0x25);  // only the low four bits are kept
    EXPECT_EQ(PointsOf(*store)[151], 0x34567895u);
}

TEST_F(ProgressStoreTest, VolumesAreStoredInverted) {
    struct Case {
        float volume;
        std::uint32_t stored;
        float reads;
    };
    // The volume is clamped to 0 to 100, subtracted from 100 and cut to a whole number. 33.7
    // leaves 66.3, stored as 66, and reads back as 34, so a fraction comes back rounded up.
    const std::vector<Case> cases{
        {150.0f, 0, 100.0f},
        {-20.0f, 100, 0.0f},
        {33.7f, 66, 34.0f},
        {100.0f, 0, 100.0f},
        {0.0f, 100, 0.0f},
        {99.99f, 0, 100.0f},
        {0.5f, 99, 1.0f},
        // Not a number (a broken slider) has a defined answer: full volume.
        {std::nanf(""), 0, 100.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volume);
        auto store = Open();
        store->SetMusicVolume(c.volume);
        // Given the opposite volume, the second setting stores about the clamped volume itself, so
        // the two data points differ in most cases and a mix-up would show.
        store->SetSoundEffectsVolume(100.0f - c.volume);
        const auto points = PointsOf(*store);
        EXPECT_EQ(points[110], c.stored);
        EXPECT_EQ(store->GetMusicVolume(), c.reads);
        // fmax returns its other argument for NaN, so the expected value is 0 in that case too,
        // the same full volume as for music.
        EXPECT_EQ(points[111],
                  static_cast<std::uint32_t>(std::fmin(100.0f, std::fmax(0.0f, c.volume))));
    }
    // A stored value above 100 (a damaged or foreign file) reads as silence, not below zero.
    auto store = Load(Points({{110, 250}, {111, 0xFFFFFFFF}}));
    // 100 - 250 would be negative, so the result has to be held at 0 on reading as well, not only
    // when a volume is set.
    EXPECT_EQ(store->GetMusicVolume(), 0.0f);
    EXPECT_EQ(store->GetSoundEffectsVolume(), 0.0f);
}

TEST_F(ProgressStoreTest, ThemesZeroToThirtyThree) {
    // The group id is given a known value because theme 33 would write its coins over it.
    auto store = Load(Points({{148, 24}}));
    const auto before = PointsOf(*store);
    for (std::uint32_t theme = 0; theme <= 33; ++theme) {
        SCOPED_TRACE(theme);
        const bool unlockable = theme >= 1 && theme <= 32;
        // Read before unlocking, only themes 0 and 1 are open. UnlockTheme still returns true for
        // theme 1, since it answers whether the number has an unlock bit, not whether anything
        // changed; theme 0 has none and returns false while staying open.
        EXPECT_EQ(store->IsThemeUnlocked(theme), theme <= 1);
        EXPECT_EQ(store->UnlockTheme(theme), unlockable);
        EXPECT_EQ(store->IsThemeUnlocked(theme), theme <= 32);
        store->SetCoinsPaidTowardsTheme(theme, 500 + theme);
        EXPECT_EQ(store->GetCoinsPaidTowardsTheme(theme), unlockable ? 500 + theme : 0u);
    }
    store->SetCurrentTheme(12345);  // no range check
    EXPECT_EQ(store->GetCurrentTheme(), 12345u);

    // Theme 0 would land on the unlock bits (115) and theme 33 on the group id (148).
    std::map<int, std::uint32_t> expected{{114, 12345}, {115, 0xFFFFFFFF}};
    for (std::uint32_t theme = 1; theme <= 32; ++theme) {
        expected[115 + static_cast<int>(theme)] = 500 + theme;
    }
    ExpectChanged(before, PointsOf(*store), expected);
}

// Both values are two data points joined as high * 2^32 + low and turned into decimal text. The
// same words FFFFFFFF FFFFFFFE give -2 as the id and 18446744073709551614 as the key.
TEST_F(ProgressStoreTest, AnalyticsIdentityIsSignedTextAndTheKeyUnsigned) {
    struct Case {
        std::uint32_t high, low;
        const char* id;
        const char* key;
        bool registered;
    };
    // The cases cover both ends of the signed range. The last one has the top bit set in the low
    // word only: if that word were sign-extended while joining, the result would turn negative. An
    // id counts as registered when either word is non-zero, negative ids included.
    const std::vector<Case> cases{
        {0, 0, "0", "0", false},
        {0, 1, "1", "1", true},
        {1, 0, "4294967296", "4294967296", true},
        {0xFFFFFFFF, 0xFFFFFFFE, "-2", "18446744073709551614", true},
        {0xFFFFFFFF, 0xFFFFFFFF, "-1", "18446744073709551615", true},
        {0x80000000, 0, "-9223372036854775808", "9223372036854775808", true},
        {0x7FFFFFFF, 0xFFFFFFFF, "9223372036854775807", "9223372036854775807", true},
        {0, 0x80000000, "2147483648", "2147483648", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto store = Open();
        const auto before = PointsOf(*store);
        store->SetAnalyticsUserId(c.high, c.low);
        store->SetAnalyticsUserKey(c.high, c.low);
        EXPECT_EQ(store->GetAnalyticsUserId(), c.id);
        EXPECT_EQ(store->GetAnalyticsUserKey(), c.key);
        EXPECT_EQ(store->IsRegisteredForAnalytics(), c.registered);
        ExpectChanged(before, PointsOf(*store),
                      {{153, c.high}, {154, c.low}, {155, c.high}, {156, c.low}});
    }
    // Only the identity counts for registration, not the key.
    auto store = Open();
    store->SetAnalyticsUserKey(1, 1);
    EXPECT_FALSE(store->IsRegisteredForAnalytics());
}

// The cycle is the lowest byte of data point 157 and the theme the byte above it, so theme 3 and
// cycle 7 make 775.
TEST_F(ProgressStoreTest, ShowcaseSettersReplaceOnlyTheirOwnByte) {
    auto store = Open();
    store->SetLastShowcasedTheme(3);
    store->SetShowcaseCycle(7);
    EXPECT_EQ(PointsOf(*store)[157], 3u * 256 + 7);

    // The upper two bytes, AABB, belong to neither setter and must come through both writes.
    auto loaded = Load(Points({{157, 0xAABBCCDD}}));
    loaded->SetShowcaseCycle(0x07);
    EXPECT_EQ(PointsOf(*loaded)[157], 0xAABBCC07u);
    loaded->SetLastShowcasedTheme(0x03);
    EXPECT_EQ(PointsOf(*loaded)[157], 0xAABB0307u);
    EXPECT_EQ(loaded->GetShowcaseCycle(), 0x07);
    EXPECT_EQ(loaded->GetLastShowcasedTheme(), 0x03);
}

TEST_F(ProgressStoreTest, OneTimeAndTutorialFlagsUseTheirBits) {
    using Setter = void (PersistentStateSaverV1::*)();
    using Getter = bool (PersistentStateSaverV1::*)() const;
    // Pairs each setter and getter with the data point and bit they must share. Member function
    // pointers let one loop run them all.
    struct Case {
        const char* name;
        Setter set;
        Getter get;
        int index;
        std::uint32_t bit;
    };
    using S = PersistentStateSaverV1;
    const std::vector<Case> cases{
        {"theme manager", &S::SetThemeManagerAccessed, &S::HasThemeManagerBeenAccessed, 149, 1},
        {"rating", &S::SetUserRatingAsked, &S::HasUserRatingBeenAsked, 149, 2},
        {"any puzzle", &S::SetCompletedAnyPuzzle, &S::HasCompletedAnyPuzzle, 149, 4},
        {"agreement", &S::SetHasAnsweredFirstStartAgreement, &S::HasAnsweredFirstStartAgreement,
         149, 6},
        {"first open bonus", &S::SetAwardedFirstOpenBonus, &S::HasBeenAwardedFirstOpenBonus, 149,
         8},
        {"first tutorial", &S::SetFirstTutorialCompleted, &S::FirstTutorialCompleted, 109, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto store = Open();
        // A new store for each flag, so that the comparison below proves the setter touched its
        // one bit and nothing else, not even the other flags in data point 149.
        const auto before = PointsOf(*store);
        EXPECT_FALSE(((*store).*c.get)());
        ((*store).*c.set)();
        EXPECT_TRUE(((*store).*c.get)());
        ExpectChanged(before, PointsOf(*store), {{c.index, 1u << c.bit}});
    }

    auto store = Open();
    // Unlike the flags in the table this one can be taken back, so its setter takes a value. It is
    // bit 0 of the same word.
    store->SetFreeGiftAvailable(true);
    EXPECT_TRUE(store->IsFreeGiftAvailable());
    EXPECT_EQ(PointsOf(*store)[149], 1u);
    store->SetFreeGiftAvailable(false);
    EXPECT_FALSE(store->IsFreeGiftAvailable());

    // Tutorial bits of scenes through the public flag access; bit numbers count modulo 32.
    store->SetFlag(PersistentStateSaverV1::TUTORIAL_FLAG_INDEX, 31, true);
    // 33 modulo 32 is bit 1. Together with bit 31 the word is 0x80000002, and clearing bit 31 must
    // leave bit 1 alone.
    store->SetFlag(PersistentStateSaverV1::TUTORIAL_FLAG_INDEX, 33, true);
    EXPECT_TRUE(store->GetFlag(PersistentStateSaverV1::TUTORIAL_FLAG_INDEX, 1));
    EXPECT_EQ(PointsOf(*store)[109], 0x80000002u);
    store->SetFlag(PersistentStateSaverV1::TUTORIAL_FLAG_INDEX, 31, false);
    EXPECT_EQ(PointsOf(*store)[109], 0x00000002u);
    // Past the end of the array nothing is read or written.
    store->SetFlag(1024, 0, true);
    store->SetFlag(-1, 0, true);
    EXPECT_FALSE(store->GetFlag(1024, 0));
    EXPECT_EQ(PointsOf(*store).size(), 1024u);
}

// Sixteen puzzles share a word from data point 512 on: the index is 512 + puzzle / 16 and the
// attempted bit is 2 * (puzzle % 16). Puzzle 17 lands in 513 at bit 2, and puzzle 8191 takes the
// last pair of point 1023.
TEST_F(ProgressStoreTest, DailyPuzzleBitsTwoPerPuzzle) {
    struct Case {
        std::uint16_t puzzle;
        int index;
        std::uint32_t attempted;  // mask of the attempted bit; the completed bit is the next
    };
    for (Case c : {Case{0, 512, 1u << 0}, Case{17, 513, 1u << 2}, Case{8191, 1023, 1u << 30}}) {
        SCOPED_TRACE(c.puzzle);
        auto store = Open();
        const auto before = PointsOf(*store);
        store->SetDailyPuzzleCompleted(c.puzzle);
        EXPECT_TRUE(store->HasDailyPuzzleBeenCompleted(c.puzzle));
        // Completing a puzzle does not mark it as attempted; callers that want both must set both.
        EXPECT_FALSE(store->HasDailyPuzzleBeenAttempted(c.puzzle));
        ExpectChanged(before, PointsOf(*store), {{c.index, c.attempted << 1}});
        store->SetDailyPuzzleAttempted(c.puzzle);
        EXPECT_TRUE(store->HasDailyPuzzleBeenAttempted(c.puzzle));
        // Times 3 gives the attempted bit and the one above it.
        ExpectChanged(before, PointsOf(*store), {{c.index, c.attempted * 3}});
    }
    // 8192 and above are never recorded, even where a longer state has room for them.
    std::vector<std::uint32_t> longState(1040, 0xFFFFFFFF);
    // By the same formula puzzles 8192 and 8200 fall in point 1024, which exists here with all
    // bits set. Only a limit on the puzzle number, not on the array size, makes them read as
    // false.
    auto store = Load(longState);
    for (std::uint16_t puzzle : {std::uint16_t{8192}, std::uint16_t{8200}, std::uint16_t{65535}}) {
        EXPECT_FALSE(store->HasDailyPuzzleBeenAttempted(puzzle)) << puzzle;
        EXPECT_FALSE(store->HasDailyPuzzleBeenCompleted(puzzle)) << puzzle;
    }
    auto fresh = Open();
    fresh->SetDailyPuzzleAttempted(8192);
    fresh->SetDailyPuzzleCompleted(8192);
    EXPECT_EQ(PointsOf(*fresh), PointsOf(*Open()));
}

TEST_F(ProgressStoreTest, WithoutAStateReadsAreNeutralAndWritesIgnored) {
    auto store = Unreadable();
    ASSERT_FALSE(store->CanWriteToState());
    EXPECT_FALSE(store->CopyDataPoints().has_value());

    // None of these may throw or create a state, so game code can call setters without asking
    // CanWriteToState first.
    store->SetNumCoins(5);
    store->SetLevelComplete(1);
    store->SetStarCollected(1, 1);
    store->SetMinigameHiScore(1, 9);
    store->IncrementMinigameTokens();
    store->SetMusicVolume(10.0f);
    store->SetCurrentTheme(3);
    store->UnlockTheme(5);
    store->SetAnalyticsUserId(1, 2);
    store->SetFreeGiftAvailable(true);
    store->SetDailyPuzzleCompleted(3);
    store->RunSecondStarMigration();

    // The file held 7 in data point 0, so the 0 shows that nothing of a file with a wrong
    // signature is used. The other answers are those of an all-zero state: full volume, themes 0
    // and 1 open, identity 0.
    EXPECT_EQ(store->GetNumCoins(), 0u);
    EXPECT_FALSE(store->IsLevelComplete(1));
    EXPECT_EQ(store->GetNumStars(), 0);
    EXPECT_EQ(store->GetMinigameHiScore(1), 0u);
    EXPECT_EQ(store->GetNumMinigameTokens(), 0u);
    EXPECT_EQ(store->GetMusicVolume(), 100.0f);
    EXPECT_EQ(store->GetCurrentTheme(), 0u);
    EXPECT_TRUE(store->IsThemeUnlocked(0));
    EXPECT_TRUE(store->IsThemeUnlocked(1));
    EXPECT_FALSE(store->IsThemeUnlocked(5));
    EXPECT_FALSE(store->IsRegisteredForAnalytics());
    EXPECT_EQ(store->GetAnalyticsUserId(), "0");
    EXPECT_FALSE(store->IsFreeGiftAvailable());
    EXPECT_FALSE(store->HasDailyPuzzleBeenCompleted(3));
    // Still no state after all the setters, so a later Save has nothing to write over the
    // unreadable file.
    EXPECT_FALSE(store->CopyDataPoints().has_value());
}

}  // namespace
}  // namespace save::testing
