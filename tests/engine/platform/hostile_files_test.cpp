// The data folder against hostile neighbours: files that are not what their name says, links,
// another game on the same folder and writes that fail.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <functional>

#include "engine/platform/bounded_file.h"
#include "engine/platform/data_folder_lock.h"
#include "engine/platform/storage.h"
#include "tests/engine/platform/temp_folder.h"

namespace engine::test {
namespace {

using platform::FileCaps;
using platform::ReadFailure;
using platform::Storage;

std::vector<std::uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

// Each case puts something different at the same path, and both the bare read and the one through
// Storage must refuse it. The failure has to carry the right kind, the reason and the path. Kinds
// matter apart from the text, because a missing file is an ordinary situation while the others are
// not.
TEST(BoundedReads, WhatIsNotARegularFileOfItsSizeIsRefusedBeforeAllocating) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        // Matters where the kind is TooLarge; the other cases are refused for what the path is,
        // whatever the cap.
        std::uint64_t cap;
        ReadFailure::Kind kind;
        const char* message;
    };
    const Case cases[] = {
        {"a folder in the file's place (tellg gave INT64_MAX)",
         [](const auto& p) { std::filesystem::create_directory(p); }, FileCaps::CLIP,
         ReadFailure::Kind::NotRegular, "not a regular file"},
        {"a link to /dev/zero", [](const auto& p) { std::filesystem::create_symlink("/dev/zero", p); },
         FileCaps::SETTINGS, ReadFailure::Kind::NotRegular, "not a regular file"},
        {"a FIFO nobody writes (would block)", [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         FileCaps::SAVE, ReadFailure::Kind::NotRegular, "not a regular file"},
        {"a save one byte over its cap",
         [](const auto& p) { std::ofstream(p) << std::string(FileCaps::SAVE + 1, 'x'); }, FileCaps::SAVE,
         ReadFailure::Kind::TooLarge, "larger than the 1048576 bytes allowed"},
        {"a sparse 2 GiB save with a valid header",
         [](const auto& p) {
             // Only the first four bytes are written. resize_file then stretches the length to 2
             // << 30 = 2147483648 bytes, which costs hardly any disk space where the file system
             // supports holes. The ull suffix is needed because that value does not fit a 32-bit
             // int.
             std::ofstream(p) << "GZSV";
             std::filesystem::resize_file(p, 2ull << 30);
         },
         FileCaps::SAVE, ReadFailure::Kind::TooLarge, "larger than"},
        {"a missing file", [](const auto&) {}, FileCaps::SAVE, ReadFailure::Kind::Missing,
         "No such file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so that make finds the path free and no earlier case leaves
        // its file or link there.
        TempFolder tmp;
        const auto path = tmp.path() / "file";
        c.make(path);
        ReadFailure failure;
        EXPECT_FALSE(platform::ReadBoundedFile(path, c.cap, &failure).has_value());
        EXPECT_EQ(failure.kind, c.kind);
        EXPECT_NE(failure.message.find(c.message), std::string::npos) << failure.message;
        EXPECT_NE(failure.message.find(path.string()), std::string::npos) << failure.message;
        Storage storage(tmp.path());
        EXPECT_FALSE(storage.ReadAll("file", c.cap).has_value());
    }
}

// The counterpart of the save one byte over: the cap is inclusive, so a size equal to it still
// passes.
TEST(BoundedReads, AFileExactlyAtItsCapIsRead) {
    TempFolder tmp;
    std::ofstream(tmp.path() / "level.json") << std::string(FileCaps::LEVEL, ' ');
    auto text = platform::ReadBoundedText(tmp.path() / "level.json", FileCaps::LEVEL);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->size(), FileCaps::LEVEL);
}

// The name WriteAll gives its temporaries, for a writer of the given process id.
std::filesystem::path TemporaryOf(const std::filesystem::path& folder, long pid) {
    // For process 42 this gives .save.dat.tmp42.0. It must stay in step with the names WriteAll
    // uses: with another pattern the live file would survive for the wrong reason and the dead one
    // would not be removed.
    return folder / (".save.dat.tmp" + std::to_string(pid) + ".0");
}

// Gives the id of a process that has certainly ended. The child leaves by _exit, which skips the
// exit handlers and stream buffers it copied from the test. Waiting for it matters: until it is
// reaped it remains as a zombie and its id still counts as existing. The system may hand the id
// out again later, so use it soon.
long DeadProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST(AtomicWrites, OnlyTheLeftoversOfThisOrOfDeadProcessesAreRemoved) {
    TempFolder tmp;
    Storage storage(tmp.path());
    const auto dead = TemporaryOf(tmp.path(), DeadProcess());
    // The parent of the test process is running, so its id stands for a writer that may still
    // rename its file.
    const auto live = TemporaryOf(tmp.path(), ::getppid());  // another running writer
    std::ofstream(dead) << "old";
    std::ofstream(live) << "about to be renamed";
    // Both leftovers were made after the Storage was constructed, so it is this write that has to
    // clear the dead one.
    ASSERT_TRUE(storage.WriteAll("save.dat", Bytes("new")));
    EXPECT_FALSE(std::filesystem::exists(dead));
    EXPECT_TRUE(std::filesystem::exists(live));
}

TEST(AtomicWrites, ASaveThatIsALinkIsRefusedAndItsTargetKept) {
    TempFolder tmp;
    std::ofstream(tmp.path() / "elsewhere") << "precious";
    std::filesystem::create_symlink(tmp.path() / "elsewhere", tmp.path() / "save.dat");
    Storage storage(tmp.path());
    platform::WriteFailure failure;
    EXPECT_FALSE(storage.WriteAll("save.dat", Bytes("new"), &failure));
    EXPECT_EQ(failure.error, ELOOP);
    EXPECT_NE(failure.message.find("a symbolic link; not replaced"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_symlink(tmp.path() / "save.dat"));
    // Reading still follows the link; only replacing it is refused. The old content also shows
    // that nothing was written through the link.
    EXPECT_EQ(*storage.ReadAll("save.dat"), Bytes("precious"));
}

// Stands for a file system that refuses the rename with the given error.
class FailingStorage : public Storage {
public:
    FailingStorage(std::filesystem::path folder, int error) : Storage(std::move(folder)), error_(error) {}

protected:
    // Replaces the last step of WriteAll, so all the work before it is done for real. The cause
    // travels in errno, which is why it is set right before returning false.
    bool Commit(const std::filesystem::path&, const std::filesystem::path&) override {
        errno = error_;
        return false;
    }

private:
    int error_;
};

TEST(AtomicWrites, AFailedWriteNamesThePathAndErrorAndKeepsTheOldFile) {
    struct Case {
        const char* what;
        int injected;  // 0: a real fault made below
        int expected;
        const char* message;
    };
    const Case cases[] = {
        {"the save is a folder", 0, EISDIR, "Is a directory"},
        {"a read-only data folder", EROFS, EROFS, "Read-only file system"},
        {"a full disk", ENOSPC, ENOSPC, "No space left on device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder tmp;
        // Both storages work on the same folder: plain makes the earlier save with a real commit,
        // and later reads it back to show that the failed write left it alone.
        Storage plain(tmp.path());
        if (c.injected == 0) {
            std::filesystem::create_directory(tmp.path() / "save.dat");
        } else {
            ASSERT_TRUE(plain.WriteAll("save.dat", Bytes("saved before")));
        }
        FailingStorage failing(tmp.path(), c.injected);
        // The folder case uses the unaltered storage, since its fault is already on the disk and
        // needs no injected error.
        Storage& storage = c.injected ? static_cast<Storage&>(failing) : plain;
        platform::WriteFailure failure;
        EXPECT_FALSE(storage.WriteAll("save.dat", Bytes("lost?"), &failure));
        EXPECT_EQ(failure.error, c.expected);
        EXPECT_NE(failure.message.find((tmp.path() / "save.dat").string()), std::string::npos) << failure.message;
        EXPECT_NE(failure.message.find(c.message), std::string::npos) << failure.message;
        if (c.injected) {
            EXPECT_EQ(*plain.ReadAll("save.dat"), Bytes("saved before"));
        }
        // Nothing of the failed write is left beside the save.
        int entries = 0;
        // The iterator also lists names that begin with a dot, so a forgotten temporary would
        // raise the count to 2. The one entry expected is the earlier save, or the folder in its
        // place.
        for (auto it = std::filesystem::directory_iterator(tmp.path()); it != std::filesystem::directory_iterator(); ++it) ++entries;
        EXPECT_EQ(entries, 1);
    }
}

TEST(DataFolderLock, OneGamePerFolderAndTheSecondIsToldWhich) {
    TempFolder tmp;
    // Not created here: Acquire has to make the folder, as is_empty below would throw if it did
    // not exist.
    const auto folder = tmp.path() / "data";
    std::string reason;
    auto first = platform::DataFolderLock::Acquire(folder, &reason);
    ASSERT_TRUE(first) << reason;
    EXPECT_TRUE(std::filesystem::is_empty(folder));  // taking the lock writes nothing
    // A second process on the same folder.
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    // The child inherits a copy of first, yet its own Acquire must be refused all the same. It
    // leaves by _exit so that neither that copy's destructor nor the rest of the test run happens
    // in the child.
    const pid_t child = ::fork();
    if (child == 0) {
        std::string why;
        auto second = platform::DataFolderLock::Acquire(folder, &why);
        // One byte tells the parent how it went: y for a lock wrongly granted, n for a refusal
        // with exactly the expected text, ? for a refusal with any other reason. Checks made in
        // the child would not reach the parent's test result.
        const char answer = second ? 'y' : (why == "the data folder " + folder.string() + " is in use by another Gizmodrome" ? 'n' : '?');
        (void)!::write(pipe[1], &answer, 1);
        ::_exit(0);
    }
    char answer = 0;
    ASSERT_EQ(::read(pipe[0], &answer, 1), 1);
    ::waitpid(child, nullptr, 0);
    ::close(pipe[0]);
    ::close(pipe[1]);
    EXPECT_EQ(answer, 'n');
    // Within one process too (a second open file description).
    EXPECT_FALSE(platform::DataFolderLock::Acquire(folder, &reason));
    // Destroying the lock object is what frees the folder, after which the same process can take
    // it again.
    first.reset();
    EXPECT_TRUE(platform::DataFolderLock::Acquire(folder, &reason)) << reason;
}

// The path exists but cannot hold a data folder, so the reason must differ from the one for a
// folder in use.
TEST(DataFolderLock, ARegularFileNamedAsTheFolderIsRefused) {
    TempFolder tmp;
    std::ofstream(tmp.path() / "file") << "not a folder";
    std::string reason;
    EXPECT_FALSE(platform::DataFolderLock::Acquire(tmp.path() / "file", &reason));
    EXPECT_EQ(reason, "the data folder " + (tmp.path() / "file").string() + " is not a folder");
}

}  // namespace
}  // namespace engine::test
