// The save points between scenes: written on the worker, skipped when nothing changed, tried
// again after a failure, and never landing over a newer save made at once (pause, quit).
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

#include "app/save_points.h"
#include "tests/engine/platform/temp_folder.h"

namespace app::test {
namespace {

class SavePointsTest : public ::testing::Test {
protected:
    // Counts the writes that reach the disk; while `fail` is set they fail as a full disk would.
    engine::platform::BackgroundWriter::WriteFile CountingWriter() {
        return [this](const std::string& name, const std::vector<std::uint8_t>& bytes,
                      engine::platform::WriteFailure* failure) {
            // Only the first write meets the slow disk.
            while (held && writes == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ++writes;
            if (fail) {
                *failure = {ENOSPC, name + ": No space left on device"};
                return false;
            }
            return engine::platform::BackgroundWriter::WriteTo(storage)(name, bytes, failure);
        };
    }
    std::uint32_t CoinsOnDisk() {
        save::PersistentStateSaverV1 reread(true, storage, [] { return 0.5f; });
        return reread.GetNumCoins();
    }

    engine::test::TempFolder folder;
    engine::platform::Storage storage{folder.path()};
    save::PersistentStateSaverV1 store{true, storage, [] { return 0.5f; }};
    std::atomic<int> writes{0};
    std::atomic<bool> fail{false};
    std::atomic<bool> held{false};
};

TEST_F(SavePointsTest, OnlyChangedProgressIsWrittenBetweenScenes) {
    SavePoints points(store, CountingWriter());
    store.SetNumCoins(7);
    EXPECT_EQ(points.SaveBetweenScenes(), std::nullopt);
    points.Flush();
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(CoinsOnDisk(), 7u);
    for (int i = 0; i < 5; ++i) points.SaveBetweenScenes();  // the player walks the menus
    points.Flush();
    EXPECT_EQ(writes, 1);
    store.SetNumCoins(9);
    points.SaveBetweenScenes();
    points.Flush();
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(CoinsOnDisk(), 9u);
    EXPECT_EQ(points.Poll(), std::nullopt);
}

TEST_F(SavePointsTest, AFailedWriteIsToldOnceWhenItLandsAndTriedAgainUnchanged) {
    SavePoints points(store, CountingWriter());
    store.SetNumCoins(3);
    fail = true;
    EXPECT_EQ(points.SaveBetweenScenes(), std::nullopt) << "the outcome is not known yet";
    points.Flush();
    EXPECT_EQ(points.Poll(), "Progress could not be saved: the disk is full");
    EXPECT_EQ(store.LastSaveFailure().error, ENOSPC);
    points.SaveBetweenScenes();
    points.Flush();
    EXPECT_EQ(points.Poll(), std::nullopt) << "the same run of failures is told once";
    EXPECT_EQ(writes, 2) << "unchanged progress is written again after a failure";
    fail = false;
    points.SaveBetweenScenes();
    points.Flush();
    EXPECT_EQ(points.Poll(), std::nullopt);
    EXPECT_EQ(writes, 3);
    EXPECT_EQ(store.LastSaveFailure().message, "");
    EXPECT_EQ(CoinsOnDisk(), 3u);
}

TEST_F(SavePointsTest, ASaveMadeAtOnceIsNeverOverwrittenByAnOlderOneStillOnTheWorker) {
    SavePoints points(store, CountingWriter());
    held = true;  // the disk is slow: the save between scenes is still on the worker
    store.SetNumCoins(1);
    points.SaveBetweenScenes();
    store.SetNumCoins(2);
    std::thread disk([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        held = false;
    });
    EXPECT_TRUE(points.SaveNow()) << "the player quits";
    disk.join();
    points.Flush();
    EXPECT_EQ(CoinsOnDisk(), 2u);
}

TEST_F(SavePointsTest, WithNoProgressToWriteTheFailureIsToldAtTheSavePoint) {
    std::filesystem::create_directories(folder.path());
    ASSERT_TRUE(storage.WriteAll(store.SaveFileName(), std::string_view("bad")));
    save::PersistentStateSaverV1 unreadable(true, storage, [] { return 0.5f; });
    ASSERT_FALSE(unreadable.CanWriteToState());
    SavePoints points(unreadable, CountingWriter());
    EXPECT_EQ(points.SaveBetweenScenes(), "Progress could not be saved: the save file cannot be written");
    points.Flush();
    EXPECT_EQ(writes, 0) << "the unreadable file is left as it is";
}

}  // namespace
}  // namespace app::test
