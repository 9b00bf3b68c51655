// The service inside the game: it reads the refresh form, answers from the generator on a
// worker, and hands the answer over in a later Poll, never inside Post.
#include "daily/offline/offline_puzzle_service.h"

#include <gtest/gtest.h>

#include <thread>

#include "daily/service/daily_puzzle_response.h"

namespace daily {
namespace {

using namespace std::chrono;
using engine::http::HttpResponse;
using engine::http::HttpResult;

TEST(OfflinePuzzleService, ReadsTheFormAsTheServiceDoes) {
    // The fields are found by name and an unknown one is ignored. The hours and the minutes each
    // carry their own sign, so -9 and -30 together mean nine and a half hours behind UTC.
    RefreshQuestion q = OfflinePuzzleService::ReadForm({{"revision", "4"},
                                                        {"index", "412"},
                                                        {"utc_offset_hours", "-9"},
                                                        {"utc_offset_minutes", "-30"},
                                                        {"other", "1"}});
    EXPECT_EQ(q.revision, 4);
    EXPECT_EQ(q.index, 412);
    EXPECT_EQ(q.utcOffsetHours, -9);
    EXPECT_EQ(q.utcOffsetMinutes, -30);
    // A number with trailing characters is not read as far as it goes: "12x" gives 0, not 12. An
    // index of 0 asks for the whole catalogue.
    RefreshQuestion broken = OfflinePuzzleService::ReadForm({{"index", "12x"}, {"revision", ""}});
    EXPECT_EQ(broken.index, 0);
    EXPECT_EQ(broken.revision, 0);
}

TEST(OfflinePuzzleService, AnswersInALaterPollAndOneAtATime) {
    const auto now = sys_days(year(2023) / 2 / 1) + hours(12);
    // The clock holds its own copy of `now`, so it does not depend on this function's local
    // variable.
    OfflinePuzzleService service(std::make_shared<DailyPuzzleAnswers>(), [now] { return now; });
    std::vector<HttpResponse> answers;
    engine::http::HttpRequest request;
    request.fields = {{"revision", "0"}, {"index", "0"}};
    ASSERT_TRUE(service.Post(request, [&](const HttpResponse& r) { answers.push_back(r); }));
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(service.Busy());
    // A request made while another is running is refused, not queued, and its callback never runs;
    // the count of one below confirms it.
    EXPECT_FALSE(service.Post(request, [&](const HttpResponse& r) { answers.push_back(r); }));
    // The answer arrives through Poll on this thread. The loop waits at least 10 seconds (100000
    // sleeps of 100 microseconds) before it gives up.
    for (int i = 0; i < 100000 && answers.empty(); ++i) {
        service.Poll(0.0f);
        std::this_thread::sleep_for(microseconds(100));
    }
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(service.Busy());
    EXPECT_EQ(answers[0].result, HttpResult::Success);
    EXPECT_EQ(answers[0].status, 200);
    // Refers into `answers`, so it may be used only until the next push_back, which can move the
    // elements.
    const std::string& body = answers[0].body;
    auto parsed = DailyPuzzleResponse::Parse(
        std::span(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->puzzles.size(), 32u);  // 1 January .. 1 February

    // A cancelled request reports Cancelled at once and frees the service.
    ASSERT_TRUE(service.Post(request, [&](const HttpResponse& r) { answers.push_back(r); }));
    service.Cancel();
    // No Poll comes between, so the callback has already run inside Cancel.
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].result, HttpResult::Cancelled);
    EXPECT_FALSE(service.Busy());
}

}  // namespace
}  // namespace daily
