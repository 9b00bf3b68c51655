// Files written on a worker: the caller never waits for the disk, a file handed in twice while
// the worker is busy is written once with the newer content, and nothing handed in is dropped.
#include <gtest/gtest.h>

#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/background_writer.h"
#include "tests/engine/platform/temp_folder.h"

namespace engine::platform {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// A disk that takes as long as the test says: every write waits until the test opens the gate.
class GatedDisk {
public:
    BackgroundWriter::WriteFile Writer() {
        return [this](const std::string& name, const std::vector<std::uint8_t>& bytes, WriteFailure* failure) {
            std::unique_lock lock(mutex_);
            started_ = true;
            changed_.notify_all();
            changed_.wait(lock, [this] { return open_; });
            const std::string text(bytes.begin(), bytes.end());
            if (text == "throw") throw std::runtime_error("disk gone");
            if (text == "fail") {
                *failure = {ENOSPC, name + ": No space left on device"};
                return false;
            }
            writes_.push_back(name + "=" + text);
            return true;
        };
    }
    void WaitUntilAWriteStarted() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return started_; });
    }
    void Open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    std::vector<std::string> writes() {
        std::lock_guard lock(mutex_);
        return writes_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
    bool started_ = false;
    std::vector<std::string> writes_;
};

TEST(BackgroundWriter, ASlowDiskHoldsUpNoCallerAndOnlyTheLatestWaitingCopyIsWritten) {
    GatedDisk disk;
    BackgroundWriter writer(disk.Writer());
    writer.Submit("save", Bytes("1"));
    disk.WaitUntilAWriteStarted();  // "1" is on its way to the disk, which does not answer
    writer.Submit("save", Bytes("2"));
    writer.Submit("other", Bytes("x"));
    writer.Submit("save", Bytes("3"));  // replaces "2", which never reached the disk
    EXPECT_TRUE(disk.writes().empty());
    disk.Open();
    writer.Flush();
    EXPECT_EQ(disk.writes(), (std::vector<std::string>{"save=1", "save=3", "other=x"}));
    auto outcomes = writer.TakeOutcomes();
    ASSERT_EQ(outcomes.size(), 3u);
    for (const auto& outcome : outcomes) EXPECT_TRUE(outcome.written) << outcome.name;
    EXPECT_TRUE(writer.TakeOutcomes().empty()) << "each outcome is told once";
}

TEST(BackgroundWriter, FailuresAndThrownErrorsComeBackAsOutcomes) {
    GatedDisk disk;
    disk.Open();
    BackgroundWriter writer(disk.Writer());
    writer.Submit("a", Bytes("fail"));
    writer.Flush();
    writer.Submit("b", Bytes("throw"));
    writer.Flush();
    const auto outcomes = writer.TakeOutcomes();
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_FALSE(outcomes[0].written);
    EXPECT_EQ(outcomes[0].failure.error, ENOSPC);
    EXPECT_FALSE(outcomes[1].written);
    EXPECT_EQ(outcomes[1].failure.error, EIO);
    EXPECT_NE(outcomes[1].failure.message.find("disk gone"), std::string::npos);
}

TEST(BackgroundWriter, EverythingHandedInIsOnDiskWhenTheWriterGoes) {
    test::TempFolder folder;
    Storage storage(folder.path());
    {
        BackgroundWriter writer(BackgroundWriter::WriteTo(storage));
        for (int i = 0; i < 20; ++i) writer.Submit("f" + std::to_string(i % 4), Bytes(std::to_string(i)));
    }
    for (int i = 16; i < 20; ++i) {
        const auto bytes = storage.ReadAll("f" + std::to_string(i % 4), FileCaps::SAVE);
        ASSERT_TRUE(bytes.has_value()) << i;
        EXPECT_EQ(std::string(bytes->begin(), bytes->end()), std::to_string(i));
    }
}

}  // namespace
}  // namespace engine::platform
