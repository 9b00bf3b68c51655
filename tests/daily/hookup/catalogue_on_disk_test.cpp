// The service client over the game's own catalogue and its file: a rejected answer leaves the
// file byte for byte as it was, an accepted one is written and reads back; offline, a refresh
// fills the catalogue from the generator up to today; the hookup serves the client, the daily
// links and the dates on the runtime. Peers are real servers on loopback.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <thread>

#include "daily/hookup/catalogue_updates.h"
#include "daily/hookup/daily_puzzle_hookup.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/world.h"
#include "engine/platform/storage.h"
#include "tests/daily/service_answer.h"
#include "tests/engine/platform/http/loopback_server.h"
#include "tests/engine/platform/temp_folder.h"

namespace daily {
namespace {

using namespace std::chrono;
using Bytes = std::vector<std::uint8_t>;
using D = DailyPuzzleInterface;
using Saver = DailyPuzzlePersistentStateSaverV1;

// Answers of the service, with boards marked from 1.
std::string Answer(std::uint16_t revision, std::uint16_t firstIndex, int boards) {
    return test::ServiceAnswer(revision, firstIndex, boards, 1);
}

// Test and server threads meet in this fixture: httplib calls the handler on a thread of its own,
// while the test thread steps the runtime and changes the reply, so `answer` is read and written
// under `mutex`. The client belongs to the runtime's world, while the catalogue and its updater
// belong to the fixture.
class CatalogueOnDisk : public ::testing::Test {
public:
    void SetUp() override {
        // The route is registered once and passes each request on to `answer`, so a test changes
        // the reply without touching the server.
        peer.server.Post("/api/qel/daily/",
                         [this](const httplib::Request&, httplib::Response& res) {
                             std::lock_guard lock(mutex);
                             answer(res);
                         });
        ASSERT_TRUE(peer.Start());
        // A catalogue of three boards on disk to begin with.
        Saver first(storage);
        // The payloads are 5, 1 and 5 bytes, and each board takes 2 bytes more in the file: 7 + 3
        // + 7 after a 13-byte header. The one-byte board at index 1 is not valid, which a later
        // test uses.
        first.ResetState(2, 20210215, 1, {Bytes{1, 1, 0, 0, 0}, Bytes{2}, Bytes{1, 2, 0, 0, 0}});
        ASSERT_TRUE(first.Save());
        // Built only after the save above, because a saver takes its catalogue from the file when
        // it is constructed.
        catalogue = std::make_unique<Saver>(storage);
        updates = std::make_unique<CatalogueUpdates>(*catalogue);
        runtime.Step(0.0);
    }
    void TearDown() override { peer.Release(); }

    // Binary mode keeps the bytes free of newline translation. A file that can't be opened gives
    // an empty vector, which the size checks then catch.
    Bytes FileBytes() const {
        std::ifstream in(data.path() / std::string(Saver::DATA_FILENAME), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    D* NewClient(const std::string& address) {
        // Destroy takes effect in the next step, so the old client is gone before its successor is
        // made, and neither its state nor its last result reaches the next case.
        if (client) client->object().Destroy();
        runtime.Step(0.0);
        client = runtime.world().CreateObject("Daily")->AddComponent<D>();
        client->serviceAddress = address;
        client->catalogue = updates.get();
        client->requestTimeout = 5.0f;
        return client;
    }
    void AnsweringBytes(std::string body, int status = 200) {
        std::lock_guard lock(mutex);
        // The body and status are captured by value, because the handler runs after this function
        // has returned.
        answer = [body, status](httplib::Response& res) {
            res.status = status;
            res.set_content(body, "application/octet-stream");
        };
    }
    void Answering(std::function<void(httplib::Response&)> reply) {
        std::lock_guard lock(mutex);
        answer = std::move(reply);
    }
    // Runs one refresh to its end and returns its result code, or -1 if it is still going after 20
    // seconds. The steps add no game time, so the limit is kept by the steady clock, and the short
    // sleep leaves room for the threads that produce the answer.
    int Refresh(D& c) {
        c.RefreshPuzzles();
        auto until = steady_clock::now() + seconds(20);
        while (c.IsRefreshInProgress() && steady_clock::now() < until) {
            runtime.Step(0.0);
            std::this_thread::sleep_for(microseconds(200));
        }
        return c.IsRefreshInProgress() ? -1 : c.GetResultCode();
    }

    // Declaration order matters from here on: the storage is built from this folder's path, and
    // the updater, declared after the catalogue it refers to, is destroyed before it.
    engine::test::TempFolder data;
    engine::platform::Storage storage{data.path()};
    engine::test::LoopbackServer peer;
    engine::Runtime runtime;
    std::unique_ptr<Saver> catalogue;
    std::unique_ptr<CatalogueUpdates> updates;
    // Not owned: the world holds the component, and NewClient replaces the pointer.
    D* client = nullptr;
    std::mutex mutex;
    std::function<void(httplib::Response&)> answer;
};

TEST_F(CatalogueOnDisk, ARejectedAnswerLeavesTheFileByteForByte) {
    const Bytes before = FileBytes();
    ASSERT_EQ(before.size(), 13u + 7 + 3 + 7);
    struct Case {
        const char* name;
        std::function<void(CatalogueOnDisk&)> arrange;
        int code;
    } cases[] = {
        {"refused",
         [](CatalogueOnDisk& t) {
             // Makes a second client in place of the one from the loop, pointed at a port where
             // nothing listens.
             t.NewClient("http://127.0.0.1:" + std::to_string(engine::test::ClosedLoopbackPort()));
         },
         D::RESULT_NETWORK_ERROR},
        {"status 500", [](CatalogueOnDisk& t) { t.AnsweringBytes(Answer(9, 0, 2), 500); },
         D::RESULT_SERVER_ERROR},
        {"redirect",
         [](CatalogueOnDisk& t) {
             // The redirect is not followed; the 302 itself counts as the server's error.
             t.Answering([](httplib::Response& res) { res.set_redirect("/elsewhere", 302); });
         },
         D::RESULT_SERVER_ERROR},
        {"empty", [](CatalogueOnDisk& t) { t.AnsweringBytes(""); }, D::RESULT_VALIDATION_ERROR},
        {"too big",
         [](CatalogueOnDisk& t) {
             std::string body = Answer(9, 0, 1);
             // A well-formed answer padded to one byte over the limit, so the size is what gets it
             // rejected.
             body.resize(D::MAX_ALLOWED_RESPONSE_SIZE + 1, '\0');
             t.AnsweringBytes(body);
         },
         D::RESULT_RESPONSE_SIZE_ERROR},
        {"wrong signature",
         [](CatalogueOnDisk& t) {
             // The explicit length 4 is needed because the literal contains a zero byte; without
             // it the string would end after two characters and the rest of the answer would
             // shift.
             t.AnsweringBytes(std::string("WK\x00\x03", 4) + Answer(9, 0, 1).substr(4));
         },
         D::RESULT_PARSING_ERROR},
        {"truncated", [](CatalogueOnDisk& t) { t.AnsweringBytes(Answer(9, 0, 2).substr(0, 20)); },
         D::RESULT_PARSING_ERROR},
        {"does not continue", [](CatalogueOnDisk& t) { t.AnsweringBytes(Answer(9, 2, 1)); },
         D::RESULT_PARSING_ERROR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewClient(peer.Url());
        // Runs after NewClient, since a case may replace that client. No case changes the file or
        // the catalogue, so the next one starts from the same state without a reset.
        c.arrange(*this);
        ASSERT_EQ(Refresh(*client), c.code);
        EXPECT_EQ(FileBytes(), before);
        EXPECT_EQ(catalogue->GetCurrentRevision(), 2);
        EXPECT_EQ(catalogue->GetNextPuzzleIndex(), 3);
    }
}

TEST_F(CatalogueOnDisk, AnAcceptedAnswerIsWrittenAndReadsBack) {
    NewClient(peer.Url());
    // Revision 3, starting at index 3, with two boards: they go right behind the three on disk and
    // make five.
    AnsweringBytes(Answer(3, 3, 2));
    ASSERT_EQ(Refresh(*client), D::RESULT_SUCCESS);
    EXPECT_EQ(FileBytes().size(), 13u + 7 + 3 + 7 + 2 * 7);
    Saver reread(storage);
    EXPECT_EQ(reread.GetCurrentRevision(), 3);
    ASSERT_EQ(reread.GetDailyPuzzleCount(), 5);
    // Boards are marked from 1, so puzzle 4, the second of the answer, carries 2. Counted from the
    // high bit, 0x02 is cell 6, which is row 1, column 1 on a board five wide.
    EXPECT_TRUE(reread.HopV1_IsMarbleSet(4, 1, 1));  // byte 1 = 02: cell 6
    EXPECT_TRUE(reread.HopV1_IsValid(3));
    // The old invalid board is still at index 1: appending neither drops nor repairs it.
    EXPECT_FALSE(reread.IsValid(1));

    // A replacement (first index 0) with nothing in it empties the file's list.
    NewClient(peer.Url());
    AnsweringBytes(Answer(4, 0, 0));
    ASSERT_EQ(Refresh(*client), D::RESULT_SUCCESS);
    EXPECT_EQ(FileBytes().size(), 13u);
    EXPECT_EQ(Saver(storage).GetCurrentRevision(), 4);
}

TEST_F(CatalogueOnDisk, OfflineTheHookupFillsTheCatalogueUpToTodayAndServesTheLinks) {
    auto now = sys_days(year(2026) / 12 / 25) + hours(12);
    auto* hookup = runtime.world().CreateObject("App")->AddComponent<DailyPuzzleHookup>();
    // The clock captures `now` by reference, so moving `now` further down moves the hookup's day
    // as well.
    hookup->Establish(*catalogue, "", [&now] { return now; });
    D* offline = hookup->dailyPuzzleInterface();
    ASSERT_NE(offline, nullptr);
    EXPECT_EQ(runtime.Service<D>(), offline);

    ASSERT_EQ(Refresh(*offline), D::RESULT_SUCCESS);
    const year_month_day today =
        DailyPuzzleAnswers::LocalToday(now, offline->utc_offset_hours, offline->utc_offset_minutes);
    // Both end days count, hence the 1. Up to 25 December 2026 that is 1096 days for 2023 to 2025
    // plus 359, or 1455; the bound below leaves one day of slack, as the local day depends on the
    // client's UTC offset.
    const int days = static_cast<int>((sys_days(today) - sys_days(year(2023) / 1 / 1)).count()) + 1;
    EXPECT_GE(days, 1454);
    ASSERT_EQ(catalogue->GetDailyPuzzleCount(), days);
    EXPECT_EQ(catalogue->GetStartDate(), 20230101u);
    EXPECT_EQ(catalogue->GetPuzzleDate(static_cast<std::uint16_t>(days - 1)), today);
    // From the last index the search for the next valid puzzle wraps round to 0.
    EXPECT_EQ(catalogue->GetNextValidDailyPuzzleIndex(static_cast<std::uint16_t>(days - 1), false),
              0);
    EXPECT_EQ(Saver(storage).GetDailyPuzzleCount(), days);  // and written

    // The next day's refresh adds one day.
    for (int i = 0; i < 60; ++i) runtime.Step(0.2);
    // The steps above let 12 seconds of game time pass, which Refresh by itself never does.
    now += std::chrono::days(1);
    ASSERT_EQ(Refresh(*offline), D::RESULT_SUCCESS);
    EXPECT_EQ(catalogue->GetDailyPuzzleCount(), days + 1);

    const level::DailyPuzzleLinks& links = level::DailyPuzzleLinks::Of(runtime);
    // With days + 1 puzzles, the last index is `days`. Stepping wraps at both ends, and days + 1
    // is the first index without a scene.
    const auto last = static_cast<std::uint16_t>(days);
    EXPECT_EQ(links.Step(last, true, false), 0);
    EXPECT_EQ(links.Step(0, false, false), last);
    const std::string scene0 = links.SceneFor(0);
    // The generator chooses the kind of board, so the expected scene is worked out from the
    // catalogue.
    EXPECT_EQ(scene0, catalogue->HopV1_IsValid(0) ? "DailyPuzzle.001" : "DailyPuzzle.002");
    EXPECT_EQ(links.SceneFor(static_cast<std::uint16_t>(days + 1)), "");
    EXPECT_EQ(level::DailyPuzzleDates::StartDate(runtime), year_month_day(year(2023) / 1 / 1));

    // The services last as long as the hookup's object and go in the step after Destroy, so
    // `offline` and `links` must not be used from here on.
    hookup->object().Destroy();
    runtime.Step(0.0);
    EXPECT_EQ(runtime.Service<D>(), nullptr);
    EXPECT_EQ(runtime.Service<level::DailyPuzzleLinks>(), nullptr);
    EXPECT_FALSE(level::DailyPuzzleDates::StartDate(runtime).has_value());
}

}  // namespace
}  // namespace daily
