// The catalogue file "wendrick_qel_d.dat": reading, writing back byte for byte, the size
// limits, and the files that must give an empty catalogue and stay on disk as they were.
#include <gtest/gtest.h>

#include "daily/catalogue/daily_puzzle_persistent_state_saver_v1.h"
#include "tests/daily/catalogue/catalogue_bytes.h"
#include "tests/save/save_test_helpers.h"

namespace daily {
namespace {

using testing::Bytes;
using testing::CatalogueBytes;
using Saver = DailyPuzzlePersistentStateSaverV1;
using Record = DailyPuzzlePersistentStateV1;
// Puts catalogue files into a temporary folder, opens them through Saver and compares the record
// in memory and the bytes on disk. Saver reads its file when constructed, so a test has to write
// the file first. AddToState and ResetState change only the memory, and the disk follows when Save
// or SaveState succeeds. Expected files come from fixed bytes or from CatalogueBytes, which share
// no code with the writer. The record tests call Read, Write and GetPuzzleConfigurations directly,
// without a folder.
const std::string FILE_NAME(Saver::DATA_FILENAME);

class CatalogueFileTest : public ::testing::Test {
protected:
    // Must be declared before storage, which takes its path: members are initialised in the order
    // of declaration.
    save::testing::TempFolder folder;
    engine::platform::Storage storage{folder.Path()};
};

TEST_F(CatalogueFileTest, ThirtyOneByteExampleReadsAndWritesBackByteForByte) {
    folder.Write(FILE_NAME, testing::THIRTY_ONE_BYTE_FILE);
    Saver catalogue(storage);
    EXPECT_EQ(catalogue.GetCurrentRevision(), 1);
    // The date is a plain number in the form year, month, day: the bytes 01 34 62 27 are 20210215.
    EXPECT_EQ(catalogue.GetStartDate(), 20210215u);
    EXPECT_EQ(catalogue.GetStartDayOfWeek(), 1);
    ASSERT_EQ(catalogue.GetDailyPuzzleCount(), 4);
    EXPECT_EQ(catalogue.State().puzzles[0], (Bytes{1, 2, 3, 4, 5}));
    EXPECT_EQ(catalogue.State().puzzles[1], (Bytes{1, 6, 7, 8, 9}));
    EXPECT_TRUE(catalogue.State().puzzles[2].empty());
    EXPECT_TRUE(catalogue.HopV1_IsValid(0));
    EXPECT_TRUE(catalogue.HopV1_IsValid(1));
    // Empty entries keep their place and count among the four, but are not valid puzzles.
    EXPECT_FALSE(catalogue.IsValid(2));
    EXPECT_FALSE(catalogue.IsValid(3));
    // A header of 13 bytes, two entries of 2 + 5 and two of 2 + 0.
    EXPECT_EQ(catalogue.State().GetExpectedFileSize(), 31);

    // Emptied first, so that the bytes compared below can only come from Save.
    folder.Write(FILE_NAME, {});
    ASSERT_TRUE(catalogue.Save());
    EXPECT_EQ(folder.Read(FILE_NAME), testing::THIRTY_ONE_BYTE_FILE);
    EXPECT_EQ(folder.FileNames(), std::set<std::string>{FILE_NAME}) << "no temporary left";
}

TEST_F(CatalogueFileTest, ThirteenByteExampleIsAnEmptyCatalogueWithItsHeader) {
    folder.Write(FILE_NAME, testing::THIRTEEN_BYTE_FILE);
    Saver catalogue(storage);
    // No puzzles is still a usable file: its header is kept, whereas an unusable file gives
    // revision 0.
    EXPECT_EQ(catalogue.GetCurrentRevision(), 5);
    EXPECT_EQ(catalogue.GetStartDate(), 20210101u);
    EXPECT_EQ(catalogue.GetStartDayOfWeek(), 5);
    EXPECT_EQ(catalogue.GetDailyPuzzleCount(), 0);
    ASSERT_TRUE(catalogue.Save());
    EXPECT_EQ(folder.Read(FILE_NAME), testing::THIRTEEN_BYTE_FILE);
}

// Every file the catalogue cannot use gives a new empty catalogue and is left as it was.
TEST_F(CatalogueFileTest, UnusableFilesGiveAnEmptyCatalogueAndStayOnDisk) {
    Bytes wrongSignature = testing::THIRTEEN_BYTE_FILE;
    wrongSignature[3] = 0x01;
    // One byte short of the 13 byte header, in the middle of the entry count.
    const Bytes truncatedHeader(testing::THIRTY_ONE_BYTE_FILE.begin(),
                                testing::THIRTY_ONE_BYTE_FILE.begin() + 12);
    // The second entry's length ends at byte 22, so only two of its five bytes are left.
    const Bytes truncatedEntry(testing::THIRTY_ONE_BYTE_FILE.begin(),
                               testing::THIRTY_ONE_BYTE_FILE.begin() + 24);
    // Loses half of the last entry's two byte length, although that entry has no content.
    const Bytes lastEntryCut(testing::THIRTY_ONE_BYTE_FILE.begin(),
                             testing::THIRTY_ONE_BYTE_FILE.end() - 1);
    Bytes oversized = testing::THIRTY_ONE_BYTE_FILE;
    oversized.resize(Record::MAX_ALLOWED_FILESIZE + 1, 0);  // sound entries, then padding
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {{"wrong signature", wrongSignature},
                 {"empty", {}},
                 {"cut inside the header", truncatedHeader},
                 {"cut inside an entry", truncatedEntry},
                 {"last entry's length cut", lastEntryCut},
                 {"above the size limit", oversized}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        folder.Write(FILE_NAME, c.bytes);
        Saver catalogue(storage);
        // Equal to a new record, so entries read before the damage was found must not remain.
        EXPECT_EQ(catalogue.State(), Record{});
        EXPECT_EQ(catalogue.GetCurrentRevision(), 0);
        EXPECT_EQ(catalogue.GetDailyPuzzleCount(), 0);
        EXPECT_EQ(folder.Read(FILE_NAME), c.bytes);
    }
}

TEST_F(CatalogueFileTest, MissingFileGivesAnEmptyCatalogueAndWritesNothing) {
    Saver catalogue(storage);
    EXPECT_EQ(catalogue.State(), Record{});
    // Opening a catalogue must not create the file.
    EXPECT_TRUE(folder.FileNames().empty());
    EXPECT_EQ(catalogue.GetDataFilename(), (folder.Path() / FILE_NAME).string());
}

TEST_F(CatalogueFileTest, FileAtExactlyTheSizeLimitIsRead) {
    Bytes bytes = testing::THIRTY_ONE_BYTE_FILE;
    // The limit itself is allowed; one byte more is among the unusable files above.
    bytes.resize(Record::MAX_ALLOWED_FILESIZE, 0xAA);  // bytes past the last entry are ignored
    folder.Write(FILE_NAME, bytes);
    Saver catalogue(storage);
    EXPECT_EQ(catalogue.GetDailyPuzzleCount(), 4);
}

TEST_F(CatalogueFileTest, EntryDeclaringMoreThan1024BytesBecomesOneInvalidByte) {
    const Bytes hop = {1, 0x80, 0, 0, 0};
    const Bytes stacker = {2, 3, 0x89, 0xAB, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // The first size over the limit and one well beyond it.
    for (const std::size_t large : {1025u, 2000u}) {
        SCOPED_TRACE(large);
        folder.Write(FILE_NAME,
                     CatalogueBytes(7, 20220301, 2, {hop, Bytes(large, 1), stacker}));
        Saver catalogue(storage);
        ASSERT_EQ(catalogue.GetDailyPuzzleCount(), 3);
        // The entry is replaced, not dropped, so the later puzzles keep their indexes.
        EXPECT_EQ(catalogue.State().puzzles[1], Bytes{0});
        EXPECT_EQ(catalogue.GetDailyPuzzleType(1), Saver::DAILY_PUZZLE_INVALID_TYPE);
        EXPECT_EQ(catalogue.State().puzzles[0], hop);
        // Shows that reading skipped all the declared bytes of the large entry and found the next
        // length in the right place.
        EXPECT_EQ(catalogue.State().puzzles[2], stacker);
        EXPECT_TRUE(catalogue.StacksV1_IsValid(2));
    }
    // 1024 bytes is the largest entry kept as it is.
    folder.Write(FILE_NAME, CatalogueBytes(7, 20220301, 2, {Bytes(1024, 1)}));
    EXPECT_EQ(Saver(storage).State().puzzles[0], Bytes(1024, 1));
}

TEST(CatalogueRecordTest, SizeLimitsOfWriting) {
    Record record;
    record.puzzles.assign(1021, Bytes(1024, 7));
    // Each entry takes 1024 bytes and a 2 byte length, which makes 1047559 bytes in all, still
    // within the limit.
    EXPECT_EQ(record.GetExpectedFileSize(), 13 + 1021 * 1026);
    const auto written = record.Write();
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(static_cast<std::int64_t>(written->size()), record.GetExpectedFileSize());
    EXPECT_EQ(Record::Read(*written), record);

    record.puzzles.push_back(Bytes(1024, 7));  // 1022 entries: 1048585 bytes
    EXPECT_FALSE(record.Write().has_value());

    Record tooLong;
    // Writing refuses an entry of 1025 bytes, while reading turns such an entry into a single
    // byte.
    tooLong.puzzles = {Bytes{1, 0, 0, 0, 0}, Bytes(1025, 1)};
    EXPECT_FALSE(tooLong.Write().has_value());

    Record tooMany;
    // The count has 16 bits, so 65535 is the most it can hold. The size is only 131085 bytes,
    // which leaves the count as the reason for the refusal.
    tooMany.puzzles.assign(65536, Bytes{});
    EXPECT_EQ(tooMany.GetExpectedFileSize(), 13 + 2 * 65536);  // small, yet uncountable
    EXPECT_FALSE(tooMany.Write().has_value());
    tooMany.puzzles.pop_back();
    EXPECT_TRUE(tooMany.Write().has_value());
}

TEST_F(CatalogueFileTest, RefusedWriteLeavesTheFileAndKeepsTheNewContentInMemory) {
    folder.Write(FILE_NAME, testing::THIRTY_ONE_BYTE_FILE);
    Saver catalogue(storage);
    // Joins the four entries that were read, giving five. The new one is a byte too long, so the
    // whole save is refused.
    catalogue.AddToState(2, 20210215, 1, {Bytes(1025, 1)});
    EXPECT_FALSE(catalogue.Save());
    EXPECT_EQ(folder.Read(FILE_NAME), testing::THIRTY_ONE_BYTE_FILE);
    EXPECT_EQ(catalogue.GetDailyPuzzleCount(), 5);
    EXPECT_EQ(catalogue.GetCurrentRevision(), 2);

    std::vector<Bytes> many(1022, Bytes(1024, 2));
    catalogue.ResetState(3, 20220101, 6, many);
    EXPECT_FALSE(catalogue.Save());
    EXPECT_EQ(folder.Read(FILE_NAME), testing::THIRTY_ONE_BYTE_FILE);
    // Down to 1021 entries, which fit. ResetState also drops the older content, so the long entry
    // from before cannot block this save.
    many.pop_back();
    catalogue.ResetState(3, 20220101, 6, many);
    ASSERT_TRUE(catalogue.Save());
    EXPECT_EQ(folder.Read(FILE_NAME), CatalogueBytes(3, 20220101, 6, many));
}

TEST_F(CatalogueFileTest, ResetAndAddReplaceTheHeaderAndSurviveARestart) {
    Saver catalogue(storage);
    const Bytes a = {1, 0xFF, 0, 0, 0}, b = {2, 9}, c = {};
    catalogue.AddToState(4, 20210301, 3, {a});
    catalogue.AddToState(5, 20210302, 4, {b, c});
    EXPECT_EQ(catalogue.GetNextPuzzleIndex(), 3);
    ASSERT_TRUE(catalogue.Save());
    // The entries of both calls are kept in order, but the header is the one given last.
    EXPECT_EQ(folder.Read(FILE_NAME), CatalogueBytes(5, 20210302, 4, {a, b, c}));

    // A second Saver on the same storage stands for a restart and sees only what was saved.
    Saver reread(storage);
    EXPECT_EQ(reread.State(), catalogue.State());
    reread.ResetState(9, 20220505, 0, {b});
    EXPECT_EQ(reread.State().puzzles, std::vector<Bytes>{b});
    EXPECT_EQ(reread.GetCurrentRevision(), 9);
    ASSERT_TRUE(reread.SaveState("other.dat"));
    EXPECT_EQ(folder.Read("other.dat"), CatalogueBytes(9, 20220505, 0, {b}));
    // SaveState wrote to the other name only, so the usual file still holds the state from before
    // the reset.
    EXPECT_EQ(folder.Read(FILE_NAME), CatalogueBytes(5, 20210302, 4, {a, b, c}));
}

TEST(CatalogueRecordTest, ConfigurationRunIsReadFromAnyOffsetAndThrowsWhenCut) {
    // One stray byte, then from offset 1 three entries with lengths 2, 0 and 1, ending exactly at
    // the last byte.
    const Bytes data = {0xEE, 0x00, 0x02, 0xAB, 0xCD, 0x00, 0x00, 0x00, 0x01, 0x42};
    const auto run = Record::GetPuzzleConfigurations(data, 3, 1);
    EXPECT_EQ(run, (std::vector<Bytes>{{0xAB, 0xCD}, {}, {0x42}}));
    // Offset 10 is the end of the data, which is fine when no entries are asked for.
    EXPECT_TRUE(Record::GetPuzzleConfigurations(data, 0, 10).empty());
    // Three entries use up all ten bytes, so a fourth has no length to read.
    EXPECT_THROW(Record::GetPuzzleConfigurations(data, 4, 1), std::invalid_argument);
}

}  // namespace
}  // namespace daily
