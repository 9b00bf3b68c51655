// The old save file: the MS-NRBF reader on sound, unusual and broken streams, and migration
// of its record into the current file.
#include <gtest/gtest.h>

#include <exception>
#include <set>
#include <string>
#include <vector>

#include "save/nrbf_reader.h"
#include "save/old_save_format.h"
#include "tests/save/nrbf_writer.h"
#include "tests/save/progress_store_fixture.h"

namespace save::testing {
namespace {

// Differs from NEW_SIGNATURE, which CurrentFileBytes stamps by default. An old file must carry
// this value to be migrated; the same record with NEW_SIGNATURE is turned down further below.
constexpr std::uint32_t OLD_SIGNATURE = PersistentStateSaverV1::SIGNATURE;

// The top byte runs through 0 to 6 and the low bytes hold the index, so point 9 is 0x02000009. No
// two points are equal and both ends of the word are in use, so a lost, swapped or byte-reversed
// array fails the comparison.
std::vector<std::uint32_t> Counting(std::size_t count) {
    std::vector<std::uint32_t> points(count);
    for (std::size_t i = 0; i < count; ++i) points[i] = 0x01000000u * (i % 7) + std::uint32_t(i);
    return points;
}

// The class record of the progress record with its two members, ready for member values.
NrbfWriter ProgressRecord(std::string_view className = "PersistentStateV1",
                          std::uint8_t signatureType = NRBF_UINT32,
                          std::uint8_t arrayType = NRBF_UINT32) {
    // Object 1 is the root id that Header writes by default. Callers must go on in the declared
    // order, a four-byte signature and then the array member, before the array object and the
    // message end. The type arguments change only what the record declares, not the values that
    // follow.
    NrbfWriter writer;
    writer.Header()
        .Library(NRBF_LIBRARY_ID, NRBF_LIBRARY_NAME)
        .ClassWithMembersAndTypes(1, className,
                                  {{"signature", NRBF_PRIMITIVE, signatureType},
                                   {"dataPoints", NRBF_PRIMITIVE_ARRAY, arrayType}},
                                  NRBF_LIBRARY_ID);
    return writer;
}

TEST(OldSaveFormatTest, ReadsTheRecordAsTheSerialiserWroteIt) {
    const auto points = Counting(90);
    const auto record = OldSaveFormat::Read(OldSaveStream(OLD_SIGNATURE, points));
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->signature, OLD_SIGNATURE);
    EXPECT_EQ(record->dataPoints, points);  // as stored: not lengthened here

    // The signature's bytes in the stream are 01 'Q' 'E' 'L'.
    const Bytes stream = OldSaveStream(OLD_SIGNATURE, {});
    // A round trip alone would pass if writer and reader shared the same wrong byte order, so the
    // raw bytes are looked for as well. The array is empty here, so the match cannot come from a
    // data point.
    const Bytes marker{0x01, 'Q', 'E', 'L'};
    EXPECT_NE(std::search(stream.begin(), stream.end(), marker.begin(), marker.end()),
              stream.end());
}

TEST(OldSaveFormatTest, AcceptsWhatTheFormatAllows) {
    struct Case {
        const char* name;
        Bytes stream;
    };
    // Members in the other order, with the array ahead of the class, extra members of other
    // kinds, a long library name (two-byte length prefix), and bytes after the message end.
    NrbfWriter reordered;
    // Values must follow in the order the members are declared: the array reference, one byte for
    // flags, a null for name, four bytes for the signature, eight for total. The reader has to
    // step over the extra members by their declared types, or it would take the signature from the
    // wrong place. The class names library 7, the id its Library record gave.
    reordered.Header()
        .Library(7, std::string(300, 'L'))
        .ArraySinglePrimitive(NRBF_ARRAY_ID, NRBF_UINT32, {5, 6})
        .ClassWithMembersAndTypes(1, "PersistentStateV1",
                                  {{"dataPoints", NRBF_PRIMITIVE_ARRAY, NRBF_UINT32},
                                   {"flags", NRBF_PRIMITIVE, 2},
                                   {"name", 1},
                                   {"signature", NRBF_PRIMITIVE, NRBF_UINT32},
                                   {"total", NRBF_PRIMITIVE, 16}},
                                  7)
        .MemberReference(NRBF_ARRAY_ID)
        .PrimitiveValue(0xAB, 1)
        .ObjectNull()
        .PrimitiveValue(OLD_SIGNATURE, 4)
        .PrimitiveValue(0x0102030405060708, 8)
        .MessageEnd()
        .Byte(0xFF)
        .Byte(0x00);
    // The first two added bytes are the record types of a header and a class record, so a reader
    // that went on past the message end would try to parse them.
    Bytes trailing = OldSaveStream(OLD_SIGNATURE, {5, 6});
    trailing.insert(trailing.end(), {0x00, 0x05, 0xFF});
    for (const Case& c : {Case{"reordered", reordered.Bytes()}, Case{"trailing", trailing}}) {
        SCOPED_TRACE(c.name);
        const auto record = OldSaveFormat::Read(c.stream);
        ASSERT_TRUE(record.has_value());
        EXPECT_EQ(record->signature, OLD_SIGNATURE);
        EXPECT_EQ(record->dataPoints, (std::vector<std::uint32_t>{5, 6}));
    }
}

// No value and NrbfError are different answers: a well-formed stream that holds something else
// gives no value, a malformed one throws. UnusableOldFileLeavesNoState depends on this difference.
TEST(OldSaveFormatTest, AnotherRootIsNoRecordButNoError) {
    // The members are those of the real record, so only the class name can turn it away.
    NrbfWriter otherClass = ProgressRecord("PersistentStateV2");
    otherClass.PrimitiveValue(OLD_SIGNATURE, 4).MemberReference(NRBF_ARRAY_ID);
    otherClass.ArraySinglePrimitive(NRBF_ARRAY_ID, NRBF_UINT32, {1}).MessageEnd();
    EXPECT_FALSE(OldSaveFormat::Read(otherClass.Bytes()).has_value());

    NrbfWriter arrayRoot;
    // The root id is that of the array itself, so the root is found but is not a class.
    arrayRoot.Header(NRBF_ARRAY_ID)
        .ArraySinglePrimitive(NRBF_ARRAY_ID, NRBF_UINT32, {1})
        .MessageEnd();
    EXPECT_FALSE(OldSaveFormat::Read(arrayRoot.Bytes()).has_value());
}

TEST(OldSaveFormatTest, RefusesBrokenStreams) {
    struct Case {
        const char* name;
        Bytes stream;
    };
    // Adds the array and the message end to streams whose flaw lies in the class record or its
    // values, so that a missing tail is not what makes them fail. The writer is taken by value and
    // the caller's copy stays as it was. The elements are all zero.
    auto finish = [](NrbfWriter writer, std::uint32_t length = 2) {
        writer.ArraySinglePrimitive(NRBF_ARRAY_ID, NRBF_UINT32, std::vector<std::uint32_t>(length))
            .MessageEnd();
        return writer.Bytes();
    };
    NrbfWriter nullArray = ProgressRecord();
    // A null is accepted for an extra member such as name above, but not for dataPoints, and it is
    // an error there rather than an absent record.
    nullArray.PrimitiveValue(OLD_SIGNATURE, 4).ObjectNull().MessageEnd();
    NrbfWriter missingObject = ProgressRecord();
    // The array that finish adds has id 3, so 99 is still unresolved when the stream ends.
    missingObject.PrimitiveValue(OLD_SIGNATURE, 4).MemberReference(99);
    NrbfWriter signedSignature = ProgressRecord("PersistentStateV1", NRBF_INT32);
    // Int32 and UInt32 both take four bytes, so the stream parses the same way and only the
    // declared type gives the mismatch away.
    signedSignature.PrimitiveValue(OLD_SIGNATURE, 4).MemberReference(NRBF_ARRAY_ID);
    NrbfWriter signedArray = ProgressRecord("PersistentStateV1", NRBF_UINT32, NRBF_INT32);
    // The class declares an Int32 array while finish writes a UInt32 one.
    signedArray.PrimitiveValue(OLD_SIGNATURE, 4).MemberReference(NRBF_ARRAY_ID);
    NrbfWriter noArrayMember;
    noArrayMember.Header()
        .Library(NRBF_LIBRARY_ID, NRBF_LIBRARY_NAME)
        .ClassWithMembersAndTypes(1, "PersistentStateV1",
                                  {{"signature", NRBF_PRIMITIVE, NRBF_UINT32}}, NRBF_LIBRARY_ID)
        .PrimitiveValue(OLD_SIGNATURE, 4)
        .MessageEnd();
    NrbfWriter undeclaredLibrary;
    // The class refers to library 2 with no Library record ahead of it.
    undeclaredLibrary.Header().ClassWithMembersAndTypes(1, "PersistentStateV1", {}, 2).MessageEnd();
    NrbfWriter stringRecord = ProgressRecord();
    // A string object stands where the reference to the array is due.
    stringRecord.PrimitiveValue(OLD_SIGNATURE, 4)
        .Byte(NRBF_BINARY_OBJECT_STRING)
        .Int32(3)
        .String("x");
    NrbfWriter duplicateId = ProgressRecord();
    duplicateId.PrimitiveValue(OLD_SIGNATURE, 4).MemberReference(NRBF_ARRAY_ID);
    // The array takes id 1, which the class record already holds.
    duplicateId.ArraySinglePrimitive(1, NRBF_UINT32, {1}).MessageEnd();
    NrbfWriter referenceToClass = ProgressRecord();
    // Object 1 exists, but it is the class itself and not an array.
    referenceToClass.PrimitiveValue(OLD_SIGNATURE, 4).MemberReference(1);
    NrbfWriter newerVersion;
    newerVersion.Header(1, 2, 0).MessageEnd();
    NrbfWriter charArray = ProgressRecord();
    charArray.PrimitiveValue(OLD_SIGNATURE, 4).MemberReference(NRBF_ARRAY_ID);
    charArray.ArraySinglePrimitive(NRBF_ARRAY_ID, 3, {'a'}, 1).MessageEnd();
    // Counts far beyond the bytes that follow must be refused before anything is allocated.
    NrbfWriter hugeArray = ProgressRecord();
    hugeArray.PrimitiveValue(OLD_SIGNATURE, 4).MemberReference(NRBF_ARRAY_ID);
    // Written with Byte and Int32 because ArraySinglePrimitive takes the count from its vector and
    // cannot misstate it. The count asks for 2147483647 * 4 bytes, nearly 8 GiB, while only four
    // bytes follow.
    hugeArray.Byte(15).Int32(NRBF_ARRAY_ID).Int32(0x7FFFFFFF).Byte(NRBF_UINT32).Int32(1);
    NrbfWriter hugeMemberCount;
    // The same for a class record: it announces 2147483647 member names and the stream stops right
    // there.
    hugeMemberCount.Header().Library(2, "L").Byte(5).Int32(1).String("C").Int32(0x7FFFFFFF);
    NrbfWriter negativeLength = ProgressRecord();
    negativeLength.PrimitiveValue(OLD_SIGNATURE, 4).MemberReference(NRBF_ARRAY_ID);
    // Read as unsigned, -1 would be 4294967295 elements, so the sign has to be looked at before
    // the length is used.
    negativeLength.Byte(15).Int32(NRBF_ARRAY_ID).Int32(-1).Byte(NRBF_UINT32).MessageEnd();
    NrbfWriter overlongString;
    overlongString.Header().Byte(12).Int32(2);
    // Each of the first four bytes gives seven bits and asks for another byte, the last gives four
    // more: 28 + 4 = 32 bits, all ones. The length is 4294967295, which a signed 32-bit integer
    // would hold as -1.
    for (std::uint8_t part : {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}) overlongString.Byte(part);

    NrbfWriter noEnd = ProgressRecord();
    // Complete and consistent up to the last data point; only the closing record is absent.
    noEnd.PrimitiveValue(OLD_SIGNATURE, 4).MemberReference(NRBF_ARRAY_ID);
    noEnd.ArraySinglePrimitive(NRBF_ARRAY_ID, NRBF_UINT32, {1, 2});

    const std::vector<Case> cases{
        {"empty", {}},
        {"not a stream", {'W', 'K', 0, 1, 0, 5}},
        {"no message end", noEnd.Bytes()},
        {"null data-point array", nullArray.Bytes()},
        {"reference to no object", finish(missingObject)},
        {"signature of another type", finish(signedSignature)},
        {"array of another type", finish(signedArray)},
        {"record without its array", noArrayMember.Bytes()},
        {"undeclared library", undeclaredLibrary.Bytes()},
        {"unsupported record", stringRecord.Bytes()},
        {"object id used twice", duplicateId.Bytes()},
        {"array member refers to a class", finish(referenceToClass)},
        {"format version 2.0", newerVersion.Bytes()},
        {"array of Char", charArray.Bytes()},
        {"array longer than the stream", hugeArray.Bytes()},
        {"member count beyond the stream", hugeMemberCount.Bytes()},
        {"negative array length", negativeLength.Bytes()},
        {"string length over 31 bits", overlongString.Bytes()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The type matters: an allocation failure or a standard library range error escaping from
        // the reader would fail the case too.
        EXPECT_THROW(OldSaveFormat::Read(c.stream), NrbfError);
    }
}

// Cuts the stream after 0, 1, 2 bytes and so on, up to the cut that loses only the one-byte
// message end. The last line reads it whole, which shows that the cuts and not the stream itself
// cause the errors.
TEST(OldSaveFormatTest, EveryTruncationOfASoundStreamIsAnError) {
    const Bytes stream = OldSaveStream(OLD_SIGNATURE, Counting(3));
    for (std::size_t length = 0; length < stream.size(); ++length) {
        SCOPED_TRACE(length);
        EXPECT_THROW(NrbfReader::Read(std::span(stream).first(length)), NrbfError);
    }
    EXPECT_NO_THROW(NrbfReader::Read(stream));
}

TEST_F(ProgressStoreTest, MigratesNinetyDataPointsFromTheOldFile) {
    const auto points = Counting(90);
    const Bytes oldFile = OldSaveStream(OLD_SIGNATURE, points);
    folder.Write(OLD, oldFile);

    // Opening migrates in memory only. The current file appears with the first Save, and the old
    // file stays beside it byte for byte, so a failed write cannot cost the player the old
    // progress.
    auto store = Open();
    ASSERT_TRUE(store->CanWriteToState());
    EXPECT_TRUE(store->FileMigrationOccurred());
    EXPECT_FALSE(store->ExceptionThrown());
    auto expected = points;
    expected.resize(1024, 0);  // and no group id is drawn for a migrated state
    EXPECT_EQ(PointsOf(*store), expected);
    EXPECT_EQ(folder.FileNames(), (std::set<std::string>{OLD}));  // nothing written yet

    ASSERT_TRUE(store->Save());
    EXPECT_EQ(folder.FileNames(), (std::set<std::string>{CURRENT, OLD}));
    EXPECT_EQ(folder.Read(OLD), oldFile);
    EXPECT_EQ(folder.Read(CURRENT), CurrentFileBytes(expected));  // restamped NEW_SIGNATURE

    // Both files exist now, and the store reads the current one, so the migration is not repeated.
    auto second = Open();
    EXPECT_FALSE(second->FileMigrationOccurred());
    EXPECT_EQ(PointsOf(*second), expected);
}

// Lengthening to 1024 points is a minimum and must not cut a longer array. The written size is
// four bytes of signature, two of count and 4 * 1100 of points: 4406.
TEST_F(ProgressStoreTest, MigrationKeepsAStateLongerThanTheMinimum) {
    const auto points = Counting(1100);
    folder.Write(OLD, OldSaveStream(OLD_SIGNATURE, points));
    auto store = Open();
    EXPECT_EQ(PointsOf(*store), points);
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(folder.Read(CURRENT).size(), 6u + 4 * 1100);
}

// The current file counts its points in 16 bits, so 65535 is the most it can state and 65536 would
// be written as 0. The state itself is usable; the refusal comes from Save and leaves no partial
// file behind.
TEST_F(ProgressStoreTest, StateTooLongForTheCurrentFileIsNeverWritten) {
    folder.Write(OLD, OldSaveStream(OLD_SIGNATURE, std::vector<std::uint32_t>(65536, 1)));
    auto store = Open();
    ASSERT_TRUE(store->CanWriteToState());
    EXPECT_FALSE(store->Save());
    EXPECT_EQ(folder.FileNames(), (std::set<std::string>{OLD}));
}

TEST_F(ProgressStoreTest, UnusableOldFileLeavesNoState) {
    struct Case {
        const char* name;
        Bytes file;
        bool error;  // whether the reader's error is kept
    };
    NrbfWriter otherClass = ProgressRecord("Settings");
    otherClass.PrimitiveValue(OLD_SIGNATURE, 4).MemberReference(NRBF_ARRAY_ID);
    otherClass.ArraySinglePrimitive(NRBF_ARRAY_ID, NRBF_UINT32, {1}).MessageEnd();
    Bytes truncated = OldSaveStream(OLD_SIGNATURE, Counting(90));
    // Five bytes are the message end and the whole last data point.
    truncated.resize(truncated.size() - 5);
    // The first two are sound streams without a usable record, so no error is kept; the last two
    // make the reader throw, and the store holds on to that exception instead of letting it out of
    // the constructor.
    const std::vector<Case> cases{
        {"current signature in the old file",
         OldSaveStream(PersistentStateSaverV1::NEW_SIGNATURE, Counting(90)), false},
        {"another class", otherClass.Bytes(), false},
        {"truncated", truncated, true},
        {"garbage", Bytes(64, 0xA5), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass overwrites the old file in the same folder. Since Save must refuse without a
        // state, no current file is left over to affect the next pass.
        folder.Write(OLD, c.file);
        auto store = Open();
        EXPECT_FALSE(store->CanWriteToState());
        EXPECT_FALSE(store->FileMigrationOccurred());
        EXPECT_EQ(static_cast<bool>(store->ExceptionThrown()), c.error);
        EXPECT_FALSE(store->Save());
        EXPECT_EQ(folder.FileNames(), (std::set<std::string>{OLD}));
        EXPECT_EQ(folder.Read(OLD), c.file);
    }
}

// Both files are valid and differ in data point 0, the coins: 1 in the old one, 2 in the current
// one. The coin count therefore tells which file was read.
TEST_F(ProgressStoreTest, CurrentFileWinsOverTheOldOne) {
    folder.Write(OLD, OldSaveStream(OLD_SIGNATURE, Points({{0, 1}}, 90)));
    folder.Write(CURRENT, CurrentFileBytes(Points({{0, 2}})));
    auto store = Open();
    EXPECT_FALSE(store->FileMigrationOccurred());
    EXPECT_EQ(store->GetNumCoins(), 2u);
}

}  // namespace
}  // namespace save::testing
