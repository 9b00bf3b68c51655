// The reference daily puzzle service on loopback, asked by the game's own client through the
// refresh tool: a new catalogue, a refresh that continues it, a new revision that replaces it,
// and forms the service refuses.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "daily/catalogue/daily_puzzle_persistent_state_saver_v1.h"
#include "tests/engine/platform/temp_folder.h"
#include "tools/daily_refresh/daily_refresh.h"
#include "tools/daily_service/daily_puzzle_server.h"

namespace tools {
namespace {

using namespace std::chrono;

class DailyServiceTool : public ::testing::Test {
protected:
    // A service of that revision whose today is `now`; its address.
    std::string Serve(std::uint16_t revision) {
        server.reset();
        server = std::make_unique<DailyPuzzleServer>(
            std::make_shared<daily::DailyPuzzleAnswers>(7, revision), [this] { return now; });
        const int port = server->Start("127.0.0.1", 0);
        EXPECT_GT(port, 0);
        return "http://127.0.0.1:" + std::to_string(port);
    }
    std::vector<char> FileBytes() const {
        std::ifstream in(data.path() / "wendrick_qel_d.dat", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    engine::test::TempFolder data;
    system_clock::time_point now = sys_days(year(2023) / 2 / 1) + hours(12);
    std::unique_ptr<DailyPuzzleServer> server;
};

TEST_F(DailyServiceTool, ServesNewContinuedAndReplacedCatalogues) {
    const std::string address = Serve(1);
    RefreshOutcome first = RunRefresh(address, data.path(), 60.0f);
    ASSERT_EQ(first.resultCode, 0) << first.detail;
    EXPECT_EQ(first.message, "Daily puzzles\nare up to date!");
    EXPECT_EQ(first.revision, 1);
    // 1 January .. 1 February, give or take the machine's time zone.
    EXPECT_GE(first.count, 31);
    EXPECT_LE(first.count, 33);

    // The next day continues the catalogue: the days before stay byte for byte.
    const std::vector<char> before = FileBytes();
    now += days(1);
    RefreshOutcome next = RunRefresh(address, data.path(), 60.0f);
    ASSERT_EQ(next.resultCode, 0);
    EXPECT_EQ(next.count, first.count + 1);
    const std::vector<char> after = FileBytes();
    ASSERT_GT(after.size(), before.size());  // one entry more
    EXPECT_TRUE(std::equal(before.begin() + 13, before.end(), after.begin() + 13));

    // Another revision replaces it with the same days.
    RefreshOutcome replaced = RunRefresh(Serve(2), data.path(), 60.0f);
    ASSERT_EQ(replaced.resultCode, 0);
    EXPECT_EQ(replaced.revision, 2);
    EXPECT_EQ(replaced.count, next.count);
    engine::platform::Storage storage(data.path());
    daily::DailyPuzzlePersistentStateSaverV1 catalogue(storage);
    EXPECT_EQ(catalogue.GetStartDate(), 20230101u);
    for (int i = 0; i < catalogue.GetDailyPuzzleCount(); ++i)
        EXPECT_TRUE(catalogue.IsValid(static_cast<std::uint16_t>(i))) << i;
}

TEST_F(DailyServiceTool, RefusesFormsThatAreNotTheGames) {
    const std::string address = Serve(1);
    httplib::Client client(address);
    struct Case {
        const char* path;
        const char* body;
        int status;
    } cases[] = {
        {"/api/qel/daily/", "revision=0&index=0&utc_offset_hours=0&utc_offset_minutes=0", 200},
        {"/api/qel/daily/", "revision=0&index=0&utc_offset_hours=0", 400},
        {"/api/qel/daily/", "revision=x&index=0&utc_offset_hours=0&utc_offset_minutes=0", 400},
        {"/api/qel/daily/", "revision=0&index=-1&utc_offset_hours=0&utc_offset_minutes=0", 400},
        {"/api/qel/daily/", "revision=0&index=0&utc_offset_hours=17&utc_offset_minutes=0", 400},
        {"/api/qel/other/", "revision=0&index=0&utc_offset_hours=0&utc_offset_minutes=0", 404},
    };
    for (const Case& c : cases) {
        auto result = client.Post(c.path, c.body, "application/x-www-form-urlencoded");
        ASSERT_TRUE(result) << c.body;
        EXPECT_EQ(result->status, c.status) << c.path << " " << c.body;
    }
}

TEST_F(DailyServiceTool, TheToolReportsAServiceThatIsNotThere) {
    Serve(1);
    server->Stop();
    RefreshOutcome outcome = RunRefresh("http://127.0.0.1:1", data.path(), 5.0f);
    EXPECT_EQ(outcome.resultCode, 1);
    EXPECT_FALSE(outcome.detail.empty());
    EXPECT_EQ(outcome.count, 0);
    EXPECT_TRUE(FileBytes().empty());  // nothing written
}

}  // namespace
}  // namespace tools
