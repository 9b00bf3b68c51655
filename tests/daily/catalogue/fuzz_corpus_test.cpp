// Replays the committed fuzzing corpus of the catalogue reader (fuzz/corpus/daily_catalogue/)
// with the same checks the fuzzer makes, so every normal build runs what fuzzing found.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/platform/storage.h"
#include "fuzz/daily_catalogue_checks.h"

namespace daily {
namespace {

engine::platform::Storage Corpus() {
    const char* source = std::getenv("GIZMO_SOURCE_DIR");
    return engine::platform::Storage(std::filesystem::path(source != nullptr ? source : ".") /
                                     "fuzz" / "corpus" / "daily_catalogue");
}

TEST(CatalogueFuzzCorpusTest, EveryCorpusFilePassesTheReaderChecks) {
    const auto corpus = Corpus();
    ASSERT_TRUE(std::filesystem::is_directory(corpus.Folder())) << corpus.Folder();
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus.Folder())) {
        if (!entry.is_regular_file()) continue;
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        const auto bytes = corpus.ReadAll(name);
        ASSERT_TRUE(bytes.has_value());
        EXPECT_EQ(fuzz::CheckCatalogueReader(*bytes), "");
        ++files;
    }
    EXPECT_GE(files, 8) << "the corpus is missing";
}

// The hand-made seeds still mean what their names say, so the corpus keeps covering the
// paths it was made for.
TEST(CatalogueFuzzCorpusTest, SeedsAreReadAsTheirNamesSay) {
    using Record = DailyPuzzlePersistentStateV1;
    const auto corpus = Corpus();
    auto read = [&](const char* name) { return Record::Read(corpus.ReadAll(name).value()); };
    for (const char* refused : {"wrong_signature.dat", "header_cut.dat", "count_beyond_data.dat",
                                "entry_cut.dat"}) {
        EXPECT_FALSE(read(refused).has_value()) << refused;
    }
    EXPECT_EQ(read("thirty_one_bytes.dat").value().puzzles.size(), 4u);
    EXPECT_EQ(read("thirteen_bytes.dat").value().revision, 5);
    const auto oversized = read("oversized_entry.dat").value();
    ASSERT_EQ(oversized.puzzles.size(), 3u);
    EXPECT_EQ(oversized.puzzles[1], std::vector<std::uint8_t>{0});
    EXPECT_EQ(oversized.puzzles[2].size(), 15u);
    EXPECT_EQ(read("oversized_last_entry_unread.dat").value().puzzles.size(), 2u);
    EXPECT_EQ(read("mixed_boards.dat").value().puzzles.size(), 8u);
}

}  // namespace
}  // namespace daily
