// The current save file: byte layout, unreadable files, file names, and saving that survives
// a crash or a failing disk.
#include <gtest/gtest.h>
#include <unistd.h>

#include <set>
#include <string>
#include <vector>

#include "save/save_file_format.h"
#include "tests/save/nrbf_writer.h"
#include "tests/save/progress_store_fixture.h"

namespace save::testing {
namespace {

// The 26-byte file: signature, count 5, five data points with every bit set.
Bytes TwentySixByteFile() {
    return CurrentFileBytes(std::vector<std::uint32_t>(5, 0xFFFFFFFF));
}

TEST_F(ProgressStoreTest, TwentySixByteFileLoadsAndSavesAsFullState) {
    const Bytes file = TwentySixByteFile();
    ASSERT_EQ(file.size(), 26u);
    folder.Write(CURRENT, file);
    auto store = Open();
    ASSERT_TRUE(store->CanWriteToState());
    EXPECT_FALSE(store->FileMigrationOccurred());
    std::vector<std::uint32_t> expected(1024, 0);
    std::fill_n(expected.begin(), 5, 0xFFFFFFFF);
    EXPECT_EQ(PointsOf(*store), expected);

    ASSERT_TRUE(store->Save());
    const Bytes saved = folder.Read(CURRENT);
    ASSERT_EQ(saved.size(), 4102u);
    EXPECT_EQ(Bytes(saved.begin(), saved.begin() + 6), (Bytes{0x57, 0x4B, 0x00, 0x01, 0x04, 0x00}));
    EXPECT_EQ(saved, CurrentFileBytes(expected));
}

TEST_F(ProgressStoreTest, UnreadableCurrentFileLeavesNoStateAndIsNotOverwritten) {
    struct Case {
        const char* name;
        Bytes file;
    };
    Bytes wrongSignature = TwentySixByteFile();
    wrongSignature[3] = 0x02;
    Bytes countTooLarge = TwentySixByteFile();
    countTooLarge[5] = 0x06;
    Bytes oldSignature = CurrentFileBytes(Points({}), PersistentStateSaverV1::SIGNATURE);
    Bytes lastByteMissing = TwentySixByteFile();
    lastByteMissing.pop_back();
    const std::vector<Case> cases{
        {"signature mismatch", wrongSignature},
        {"count beyond the data", countTooLarge},
        {"old signature", oldSignature},
        {"last byte missing", lastByteMissing},
        {"empty", {}},
        {"signature only", {0x57, 0x4B, 0x00, 0x01}},
        {"half a count", {0x57, 0x4B, 0x00, 0x01, 0x00}},
        {"largest count, no data", {0x57, 0x4B, 0x00, 0x01, 0xFF, 0xFF, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.Write(CURRENT, c.file);
        folder.Write(OLD, OldSaveStream(PersistentStateSaverV1::SIGNATURE, Points({{0, 9}})));
        auto store = Open();
        EXPECT_FALSE(store->CanWriteToState());  // and no fall-back to the old file
        EXPECT_FALSE(store->FileMigrationOccurred());
        store->SetNumCoins(5);
        EXPECT_EQ(store->GetNumCoins(), 0u);
        EXPECT_FALSE(store->Save());
        EXPECT_EQ(folder.Read(CURRENT), c.file);
        EXPECT_EQ(folder.FileNames(), (std::set<std::string>{CURRENT, OLD}));
    }
}

TEST_F(ProgressStoreTest, HeaderWithCountZeroLoadsAsNewZeros) {
    folder.Write(CURRENT, {0x57, 0x4B, 0x00, 0x01, 0x00, 0x00});
    auto store = Open();
    ASSERT_TRUE(store->CanWriteToState());
    EXPECT_EQ(PointsOf(*store), std::vector<std::uint32_t>(1024, 0));  // no group id drawn
}

TEST_F(ProgressStoreTest, ExtraBytesAreIgnoredAndNotWrittenBack) {
    Bytes file = TwentySixByteFile();
    file.insert(file.end(), {0xDE, 0xAD, 0xBE, 0xEF, 0x01});
    folder.Write(CURRENT, file);
    auto store = Open();
    ASSERT_TRUE(store->CanWriteToState());
    EXPECT_EQ(PointsOf(*store)[5], 0u);
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(folder.Read(CURRENT).size(), 4102u);
}

TEST_F(ProgressStoreTest, LongerStatesAndReservedValuesSurviveLoadAndSave) {
    // Reserved data points (112, 113, 158), reserved bits (level word bit 4, one-time flags 3, 5
    // and 7), the points said to stay 0 and points past 1024 are all kept as read.
    std::vector<std::uint32_t> points(1500, 0);
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i] = static_cast<std::uint32_t>(i * 7919);
    points[112] = 0x11111111;
    points[113] = 0x22222222;
    points[158] = 0x33333333;
    points[12] = 0b10000;
    points[149] = 0b10101000;
    folder.Write(CURRENT, CurrentFileBytes(points));
    auto store = Open();
    store->SetLevelComplete(12);
    store->SetStarCollected(12, 2);
    store->SetAwardedFirstOpenBonus();
    store->SetFreeGiftAvailable(false);
    ASSERT_TRUE(store->Save());

    points[12] = 0b10101;
    points[149] |= 1u << 8;
    EXPECT_EQ(folder.Read(CURRENT), CurrentFileBytes(points));
}

TEST_F(ProgressStoreTest, NoFileUntilTheFirstSaveAndNoTemporaryFileAfterIt) {
    auto store = Open();
    EXPECT_TRUE(folder.FileNames().empty());
    store->SetNumCoins(1234);
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(folder.FileNames(), (std::set<std::string>{CURRENT}));

    auto reopened = Open(0.9f);
    EXPECT_FALSE(reopened->FileMigrationOccurred());
    EXPECT_EQ(PointsOf(*reopened), PointsOf(*store));
    EXPECT_EQ(reopened->GetTestGroupId(), 24u);  // kept from the file, not drawn again
}

TEST_F(ProgressStoreTest, TestModeUsesItsOwnFileNames) {
    folder.Write(CURRENT, CurrentFileBytes(Points({{0, 5}})));
    folder.Write(OLD, OldSaveStream(PersistentStateSaverV1::SIGNATURE, Points({{0, 6}}, 90)));
    auto store = Open(0.25f, true);
    EXPECT_EQ(store->GetNumCoins(), 0u);  // neither normal file is consulted
    EXPECT_FALSE(store->FileMigrationOccurred());
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(folder.FileNames(), (std::set<std::string>{CURRENT, OLD, "wendrick_qel_s_test.dat"}));
    EXPECT_EQ(store->GetNewDataFilename(), (folder.Path() / "wendrick_qel_s_test.dat").string());
    EXPECT_EQ(store->GetDataFilename(), (folder.Path() / "wendrick_qel_test.dat").string());
    EXPECT_EQ(Open()->GetNewDataFilename(), (folder.Path() / CURRENT).string());
    EXPECT_EQ(Open()->GetDataFilename(), (folder.Path() / OLD).string());

    TempFolder other;
    other.Write("wendrick_qel_test.dat",
                OldSaveStream(PersistentStateSaverV1::SIGNATURE, Points({{0, 6}}, 90)));
    engine::platform::Storage otherStorage(other.Path());
    PersistentStateSaverV1 migrated(true, otherStorage, FixedRandom(0.0f));
    EXPECT_TRUE(migrated.FileMigrationOccurred());
    EXPECT_EQ(migrated.GetNumCoins(), 6u);
}

// Storage whose rename step can be made to fail, as on a full or read-only disk.
class FailingStorage : public engine::platform::Storage {
public:
    using Storage::Storage;
    bool failCommit = false;

protected:
    bool Commit(const std::filesystem::path& temporary,
                const std::filesystem::path& target) override {
        return !failCommit && Storage::Commit(temporary, target);
    }
};

TEST_F(ProgressStoreTest, FailedSaveKeepsTheFileAndTheNextSaveTriesAgain) {
    FailingStorage failing(folder.Path());
    PersistentStateSaverV1 store(false, failing, FixedRandom(0.25f));
    store.SetNumCoins(1);
    ASSERT_TRUE(store.Save());
    const Bytes first = folder.Read(CURRENT);

    failing.failCommit = true;
    store.SetNumCoins(2);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(folder.Read(CURRENT), first);
    EXPECT_EQ(folder.FileNames(), (std::set<std::string>{CURRENT}));
    EXPECT_EQ(store.GetNumCoins(), 2u);

    failing.failCommit = false;
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Open()->GetNumCoins(), 2u);
}

// Storage that ends the process after the new save is written and flushed to its temporary
// file but before it replaces the old save: a crash or a power cut at the worst moment.
class DyingStorage : public engine::platform::Storage {
public:
    using Storage::Storage;

protected:
    bool Commit(const std::filesystem::path&, const std::filesystem::path&) override {
        ::_exit(42);
    }
};

TEST_F(ProgressStoreTest, SaveInterruptedBeforeTheRenameLeavesThePreviousSave) {
    auto store = Open();
    store->SetNumCoins(100);
    ASSERT_TRUE(store->Save());
    const Bytes previous = folder.Read(CURRENT);

    EXPECT_EXIT(
        {
            DyingStorage dying(folder.Path());
            PersistentStateSaverV1 doomed(false, dying, FixedRandom(0.25f));
            doomed.SetNumCoins(200);
            doomed.Save();
        },
        ::testing::ExitedWithCode(42), "");

    // The dying write got as far as a finished temporary file beside the save...
    std::vector<std::string> leftovers;
    for (const std::string& name : folder.FileNames()) {
        if (name != CURRENT) leftovers.push_back(name);
    }
    ASSERT_EQ(leftovers.size(), 1u);
    EXPECT_EQ(SaveFileFormat::Read(folder.Read(leftovers[0]))->dataPoints[0], 200u);
    // ...while the save itself is the previous one, whole.
    EXPECT_EQ(folder.Read(CURRENT), previous);
    auto next = Open();
    ASSERT_TRUE(next->CanWriteToState());
    EXPECT_EQ(next->GetNumCoins(), 100u);

    // The next successful save clears the leftover away.
    next->SetNumCoins(300);
    ASSERT_TRUE(next->Save());
    EXPECT_EQ(folder.FileNames(), (std::set<std::string>{CURRENT}));
}

TEST_F(ProgressStoreTest, SavingRemovesOnlyThatFilesLeftoverTemporaries) {
    const std::set<std::string> others{
        OLD,
        ".wendrick_qel_s.dat.tmp1.tmp5.6",  // a temporary of a file named "...dat.tmp1"
        ".wendrick_qel_s.dat.tmpx.1",       // not of the pid.counter form
        ".wendrick_qel.dat.tmp7.8",         // a temporary of the old file
    };
    for (const std::string& name : others) folder.Write(name, {1});
    folder.Write(".wendrick_qel_s.dat.tmp123.4", {2});
    folder.Write(".wendrick_qel_s.dat.tmp99999.0", {3});
    folder.Write(CURRENT, CurrentFileBytes(Points({})));
    ASSERT_TRUE(Open()->Save());
    std::set<std::string> expected = others;
    expected.insert(CURRENT);
    EXPECT_EQ(folder.FileNames(), expected);
}

}  // namespace
}  // namespace save::testing
