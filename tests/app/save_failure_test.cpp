// A save point that cannot write: the progress stays in memory, the log names the path and the
// error once, the player sees one notice, and the next save point tries again.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "app/save_notice.h"
#include "app/save_watch.h"
#include "engine/ui/label.h"
#include "tests/app/app_fixture.h"

namespace app::test {
namespace {

using Fixture = AppFixture;

TEST(SaveWatch, TheFirstFailureOfARunIsToldAndLoggedOnce) {
    std::FILE* log = std::tmpfile();
    ASSERT_NE(log, nullptr);
    SaveWatch watch(log);
    const engine::platform::WriteFailure full{ENOSPC, "/data/.save.tmp1.0: No space left on device"};
    EXPECT_EQ(watch.Record(true, {}), std::nullopt);
    EXPECT_EQ(watch.Record(false, full), "Progress could not be saved: the disk is full");
    EXPECT_EQ(watch.Record(false, full), std::nullopt) << "told once";
    EXPECT_EQ(watch.Record(true, {}), std::nullopt);
    EXPECT_EQ(watch.Record(false, {EROFS, "/data/save: Read-only file system"}),
              "Progress could not be saved: the data folder is read-only")
        << "told afresh after a success";
    EXPECT_EQ(watch.FailedSaves(), 3);
    std::rewind(log);
    char text[1024] = {};
    const std::size_t n = std::fread(text, 1, sizeof text - 1, log);
    std::fclose(log);
    EXPECT_EQ(std::string(text, n),
              "gizmodrome: progress could not be saved: /data/.save.tmp1.0: No space left on device "
              "(kept in memory; tried again at the next save)\n"
              "gizmodrome: progress saved again\n"
              "gizmodrome: progress could not be saved: /data/save: Read-only file system "
              "(kept in memory; tried again at the next save)\n");
}

TEST(SaveWatch, EveryWriteErrorHasThePlayersWords) {
    struct Case {
        int error;
        const char* notice;
    };
    for (Case c : {Case{EROFS, "the data folder is read-only"}, Case{EACCES, "the data folder is read-only"},
                   Case{EPERM, "the data folder is read-only"}, Case{ENOSPC, "the disk is full"},
                   Case{EDQUOT, "the disk is full"}, Case{EISDIR, "the save file cannot be written"},
                   Case{ELOOP, "the save file cannot be written"}}) {
        EXPECT_EQ(SaveWatch::NoticeFor(c.error), std::string("Progress could not be saved: ") + c.notice);
    }
}

int Notices(engine::World& world) {
    int count = 0;
    for (auto* notice : world.FindObjectsOfType<SaveNotice>()) count += notice != nullptr;
    return count;
}

TEST_F(Fixture, AFailedSaveIsShownOnceAndRetriedAtTheNextSavePoint) {
    runtime->scenes().Register("Next", [](engine::World&) {});
    GlobalState& g = Establish();
    g.AddToRuns(5);  // progress that must not be lost
    const auto save = std::filesystem::path(g.GetPersistentState().GetNewDataFilename());
    std::filesystem::create_directories(save);  // the save is a folder: every write fails

    GlobalState::LoadScene("Next");
    runtime->StepFrames(2);
    g.FinishSaving();  // the save between scenes is written on a worker
    GlobalState::LoadScene("Next");
    runtime->StepFrames(2);
    g.FinishSaving();  // the save between scenes is written on a worker
    ASSERT_EQ(Notices(runtime->world()), 1) << "told once, and kept across the scene change";
    auto* notice = runtime->world().FindObjectsOfType<SaveNotice>().front();
    auto* line = notice->object().GetComponentInChildren<engine::ui::Label>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), "Progress could not be saved: the save file cannot be written");
    EXPECT_FALSE(line->raycastTarget()) << "the notice never takes a touch from the screen below";
    EXPECT_NE(g.GetPersistentState().LastSaveFailure().message.find(save.string()), std::string::npos);
    // Gone after a few seconds.
    runtime->StepFrames(static_cast<int>(SaveNotice::SHOW_SECONDS * 70));
    EXPECT_EQ(Notices(runtime->world()), 0);

    std::filesystem::remove(save);  // the player makes room
    GlobalState::LoadScene("Next");
    runtime->StepFrames(2);
    g.FinishSaving();  // the save between scenes is written on a worker
    EXPECT_TRUE(std::filesystem::is_regular_file(save));
    EXPECT_EQ(g.GetPersistentState().LastSaveFailure().message, "");
    EXPECT_EQ(Notices(runtime->world()), 0);
}

}  // namespace
}  // namespace app::test
