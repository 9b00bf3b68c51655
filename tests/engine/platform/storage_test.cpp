/*
 * Checks a folder-bound file store with real files in a fresh temporary folder: whole-file writes
 * and reads, names that would reach outside the folder, and a write cut off before its final step.
 * Storage writes a temporary file first and puts it in place through Commit, a virtual method that
 * one test overrides to fail. Small helpers turn text into bytes and count what a folder holds.
 */
#include "engine/platform/storage.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/engine/platform/temp_folder.h"

namespace engine::test {
namespace {

using platform::Storage;

std::vector<std::uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

// Counts direct entries, folders included, without descending into them.
std::size_t FilesIn(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                                  std::filesystem::directory_iterator()));
}

TEST(Storage, WritesWholeFilesAndReadsThemBack) {
    TempFolder tmp;
    // Neither folder exists yet, so the store has to create both.
    Storage storage(tmp.path() / "nested" / "data");
    EXPECT_FALSE(storage.Exists("save.dat"));
    EXPECT_FALSE(storage.ReadAll("save.dat").has_value());
    ASSERT_TRUE(storage.WriteAll("save.dat", Bytes("first")));
    ASSERT_TRUE(storage.WriteAll("save.dat", Bytes("second, longer")));
    EXPECT_EQ(*storage.ReadAll("save.dat"), Bytes("second, longer"));
    EXPECT_EQ(*storage.Size("save.dat"), 14u);
    // No temporary file is left behind by a successful write.
    EXPECT_EQ(FilesIn(storage.Folder()), 1u);
    EXPECT_TRUE(storage.Remove("save.dat"));
    EXPECT_FALSE(storage.Exists("save.dat"));
}

TEST(Storage, RefusesNamesThatLeaveTheFolder) {
    TempFolder tmp;
    Storage storage(tmp.path() / "data");
    // Empty, dot, parent, nested and absolute names: each must fail for writing and for reading.
    for (const char* name : {"", ".", "..", "../escape.dat", "a/b", "/etc/passwd"}) {
        EXPECT_FALSE(storage.WriteAll(name, Bytes("x"))) << name;
        EXPECT_FALSE(storage.ReadAll(name).has_value()) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "escape.dat"));
}

// Stands for a process that dies after writing the temporary file, before renaming it.
class DyingStorage : public Storage {
public:
    using Storage::Storage;

protected:
    bool Commit(const std::filesystem::path&, const std::filesystem::path&) override {
        return false;
    }
};

TEST(Storage, AnInterruptedWriteLeavesThePreviousFile) {
    TempFolder tmp;
    Storage storage(tmp.path());
    ASSERT_TRUE(storage.WriteAll("save.dat", Bytes("good state")));
    // Works on the same folder as storage, so a failed commit that touched the earlier file would
    // show.
    DyingStorage dying(tmp.path());
    EXPECT_FALSE(dying.WriteAll("save.dat", Bytes("half")));
    EXPECT_EQ(*storage.ReadAll("save.dat"), Bytes("good state"));
}

}  // namespace
}  // namespace engine::test
