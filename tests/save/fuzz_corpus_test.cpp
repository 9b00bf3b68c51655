// Replays the committed fuzzing corpus (fuzz/corpus/<target>/) through both save-file readers
// with the same checks the fuzzers make, so every normal build runs what fuzzing found.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/corpus_files.h"
#include "fuzz/save_reader_checks.h"

namespace save {
namespace {

using fuzz::CorpusFolder;

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) { return fuzz::ReadCorpusFile(path); }

TEST(FuzzCorpusTest, EveryCorpusFilePassesBothReadersChecks) {
    for (const char* target : {"save_current", "save_nrbf"}) {
        SCOPED_TRACE(target);
        const auto files = fuzz::CorpusFiles(target);
        for (const auto& file : files) {
            SCOPED_TRACE(file.filename().string());
            const auto bytes = ReadFile(file);
            EXPECT_EQ(fuzz::CheckCurrentReader(bytes), "");
            EXPECT_EQ(fuzz::CheckNrbfReader(bytes), "");
        }
        EXPECT_GE(files.size(), 5u) << "the corpus of " << target << " is missing";
    }
}

// The hand-made seeds still mean what their names say, so the corpus keeps covering the
// paths it was made for.
TEST(FuzzCorpusTest, SeedsAreReadAsTheirNamesSay) {
    const auto current = CorpusFolder() / "save_current";
    const auto twentySix = SaveFileFormat::Read(ReadFile(current / "twenty_six_bytes.dat"));
    ASSERT_TRUE(twentySix.has_value());
    EXPECT_EQ(twentySix->dataPoints[4], 0xFFFFFFFFu);
    EXPECT_FALSE(SaveFileFormat::Read(ReadFile(current / "wrong_signature.dat")).has_value());
    EXPECT_FALSE(SaveFileFormat::Read(ReadFile(current / "count_too_large.dat")).has_value());

    const auto old = CorpusFolder() / "save_nrbf";
    const auto ninety = OldSaveFormat::Read(ReadFile(old / "ninety_points.dat"));
    ASSERT_TRUE(ninety.has_value());
    EXPECT_EQ(ninety->signature, PersistentStateSaverV1::SIGNATURE);
    EXPECT_EQ(ninety->dataPoints.size(), 90u);
    const auto reordered = OldSaveFormat::Read(ReadFile(old / "array_first_more_members.dat"));
    ASSERT_TRUE(reordered.has_value());
    EXPECT_EQ(reordered->dataPoints, (std::vector<std::uint32_t>{9, 8, 7}));
    EXPECT_TRUE(OldSaveFormat::Read(ReadFile(old / "nested_class.dat")).has_value());
    EXPECT_FALSE(OldSaveFormat::Read(ReadFile(old / "other_class.dat")).has_value());
    EXPECT_THROW(OldSaveFormat::Read(ReadFile(old / "null_array.dat")), NrbfError);
}

}  // namespace
}  // namespace save
