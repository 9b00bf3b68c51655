// The daily puzzle service client against real servers on loopback: the form it posts, every
// result code, what reaches the catalogue, and the limits, all on the engine's clock.
#include "daily/service/daily_puzzle_interface.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/world.h"
#include "tests/daily/service_answer.h"
#include "tests/engine/platform/http/loopback_server.h"

namespace daily {
namespace {

using Bytes = std::vector<std::uint8_t>;
using D = DailyPuzzleInterface;

// The catalogue as the client sees it, in memory.
class PlainCatalogue : public DailyCatalogueUpdates {
public:
    // The tests set and read these members directly, while the client reaches them through the
    // overrides below.
    std::uint16_t revision = 0;
    std::uint32_t startDate = 0;
    std::uint8_t weekday = 0;
    Configurations puzzles;
    int saves = 0;

    std::uint16_t GetCurrentRevision() const override { return revision; }
    int GetNextPuzzleIndex() const override { return static_cast<int>(puzzles.size()); }
    // Drops whatever was held and takes the new list, in contrast to AddToState, which keeps the
    // old puzzles and puts the new ones behind them. A test can tell which of the two the client
    // chose from the size of `puzzles` afterwards.
    void ResetState(std::uint16_t r, std::uint32_t d, std::uint8_t w, Configurations p) override {
        revision = r, startDate = d, weekday = w, puzzles = std::move(p);
    }
    void AddToState(std::uint16_t r, std::uint32_t d, std::uint8_t w, Configurations p) override {
        revision = r, startDate = d, weekday = w;
        for (auto& c : p) puzzles.push_back(std::move(c));
    }
    // The count rises before the comparison, so the first call already reports true, and `saves`
    // tells a test how often the client stored the catalogue.
    bool Save() override { return ++saves > 0; }
    // `saves` is left out of the comparison: a test that needs the catalogue untouched has to
    // check that count on its own.
    bool operator==(const PlainCatalogue& o) const {
        return revision == o.revision && startDate == o.startDate && weekday == o.weekday &&
               puzzles == o.puzzles;
    }
};

// Answers of the service, with boards marked from 0.
std::string Answer(std::uint16_t revision, std::uint16_t firstIndex, int boards) {
    // With marks from 0, board i holds i in its second byte: Answer(4, 2, 3) carries {1,0,0,0,0},
    // {1,1,0,0,0} and {1,2,0,0,0}.
    return test::ServiceAnswer(revision, firstIndex, boards, 0);
}

// The loopback server runs its handlers on its own threads while the test steps the runtime on
// this one. What both sides touch is therefore either guarded by `mutex` (`bodies`, `answer`) or
// atomic (`arrivals`, `redirectsFollowed`).
class DailyService : public ::testing::Test {
protected:
    void SetUp() override {
        peer.server.Post("/api/qel/daily/",
                         [this](const httplib::Request& req, httplib::Response& res) {
                             // The reply is copied under the lock and called after it is released,
                             // so a reply that blocks does not keep the test from taking the
                             // mutex.
                             std::function<void(httplib::Response&)> reply;
                             {
                                 std::lock_guard lock(mutex);
                                 bodies.push_back(req.body);
                                 reply = answer;
                             }
                             // Counted before the reply runs, so a test whose reply never finishes
                             // can still see that its request has arrived.
                             ++arrivals;
                             reply(res);
                         });
        // The target of the redirect case. It would give a well-formed answer, so a client that
        // followed the redirect would show up both here and in its result code.
        peer.server.Post("/elsewhere", [this](const httplib::Request&, httplib::Response& res) {
            ++redirectsFollowed;
            res.set_content(Answer(9, 0, 1), "application/octet-stream");
        });
        ASSERT_TRUE(peer.Start());
        client = runtime.world().CreateObject("Daily")->AddComponent<DailyPuzzleInterface>();
        client->serviceAddress = peer.Url();
        client->catalogue = &catalogue;
        // Engine seconds, not real ones. The timeout test steps to 4.8 and then 5.2 around this
        // value, so a change here has to be made there too.
        client->requestTimeout = 5.0f;
        // A step of zero length gives the new component a frame without moving any engine timer.
        runtime.Step(0.0);
    }
    // Runs even after an ASSERT has cut a test short. The timeout test parks its handler in Hold()
    // and relies on this call to let it go.
    void TearDown() override { peer.Release(); }

public:
    // Open to the table cases' arrangements.
    void Answering(std::function<void(httplib::Response&)> reply) {
        // A handler may be copying `answer` at this moment. A request that has already taken its
        // copy keeps the earlier reply.
        std::lock_guard lock(mutex);
        answer = std::move(reply);
    }
    void AnsweringBytes(std::string body, int status = 200) {
        // Body and status are captured by value because the stored reply runs long after this call
        // has returned.
        Answering([body, status](httplib::Response& res) {
            res.status = status;
            res.set_content(body, "application/octet-stream");
        });
    }
    // Refreshes and steps frames of no engine time until the request ends (ten real seconds
    // at most); the result code.
    int Refresh() {
        // If the client refuses to start, as during a cool-down, the loop below does not run and
        // the code of the previous request comes back. Callers step past the cool-down first or
        // check something else that the new answer changed.
        client->RefreshPuzzles();
        // The limit is on the real clock because the engine's stands still here; a request that
        // hangs ends the wait instead of the whole run.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (client->IsRefreshInProgress() && std::chrono::steady_clock::now() < until) {
            // With no engine time passing, the cool-down is still at its full starting value when
            // this returns, which lets the tests compare it with the constants.
            runtime.Step(0.0);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // -1 marks a request that was still running when the real time ran out.
        return client->IsRefreshInProgress() ? -1 : client->GetResultCode();
    }
    void Advance(double seconds) {
        // Time passes in steps of at most 0.2 s, so 0.5 becomes 0.2, 0.2 and 0.1. The bound of
        // 1e-9 keeps a rounding remainder from costing one more step.
        for (; seconds > 1e-9; seconds -= 0.2) runtime.Step(seconds < 0.2 ? seconds : 0.2);
    }

    engine::test::LoopbackServer peer;
    engine::Runtime runtime;
    PlainCatalogue catalogue;
    DailyPuzzleInterface* client = nullptr;
    std::mutex mutex;
    std::vector<std::string> bodies;
    // The default is a valid answer without boards, enough for tests that care about whether a
    // request is made rather than what it brings.
    std::function<void(httplib::Response&)> answer = [](httplib::Response& res) {
        res.set_content(Answer(1, 0, 0), "application/octet-stream");
    };
    std::atomic<int> arrivals = 0, redirectsFollowed = 0;
};

// The 412 entries make GetNextPuzzleIndex() return 412, which is the `index` expected in the form.
// The offset depends on the machine's time zone, so it is read back from the client instead of
// being written out.
TEST_F(DailyService, PostsRevisionIndexAndTheUtcOffsetInOrder) {
    catalogue.revision = 7;
    catalogue.puzzles.assign(412, Bytes{1, 0, 0, 0, 0});
    AnsweringBytes(Answer(7, 412, 0));
    ASSERT_EQ(Refresh(), D::RESULT_SUCCESS);
    ASSERT_EQ(bodies.size(), 1u);
    std::string offset = "utc_offset_hours=" + std::to_string(client->utc_offset_hours) +
                         "&utc_offset_minutes=" + std::to_string(client->utc_offset_minutes);
    EXPECT_EQ(bodies[0], "revision=7&index=412&" + offset);
}

// Both parts carry the sign: -34200 s gives -9 and -30, and -1800 s gives 0 and -30, where the
// minutes alone show the direction. The split itself does not clamp: 17 hours stay 17 there and
// become 16 in the form.
TEST(DailyServiceForm, SplitsTheOffsetWithItsSignAndClampsIt) {
    struct Case {
        long seconds;
        int hours, minutes;
        std::string form;
    } cases[] = {
        {0, 0, 0, "revision=0&index=0&utc_offset_hours=0&utc_offset_minutes=0"},
        {5 * 3600 + 45 * 60, 5, 45, "revision=0&index=0&utc_offset_hours=5&utc_offset_minutes=45"},
        {-(9 * 3600 + 30 * 60), -9, -30,
         "revision=0&index=0&utc_offset_hours=-9&utc_offset_minutes=-30"},
        {-30 * 60, 0, -30, "revision=0&index=0&utc_offset_hours=0&utc_offset_minutes=-30"},
        {17 * 3600, 17, 0, "revision=0&index=0&utc_offset_hours=16&utc_offset_minutes=0"},
    };
    for (const Case& c : cases) {
        // 99 is no expected result, so an output that was left unwritten fails the checks.
        int hours = 99, minutes = 99;
        D::SplitUtcOffset(c.seconds, hours, minutes);
        EXPECT_EQ(hours, c.hours) << c.seconds;
        EXPECT_EQ(minutes, c.minutes) << c.seconds;
        EXPECT_EQ(engine::http::EncodeForm(D::RefreshForm(0, 0, hours, minutes)), c.form);
    }
}

// The catalogue holds two puzzles and the answer starts at index 2, so its three boards continue
// the list and make five. An answer starting at 0 replaces the list instead, as the second refresh
// shows.
TEST_F(DailyService, SuccessAppendsOrReplacesAndSaves) {
    catalogue.revision = 3;
    catalogue.puzzles.assign(2, Bytes{2});
    AnsweringBytes(Answer(4, 2, 3));
    ASSERT_EQ(Refresh(), D::RESULT_SUCCESS);
    EXPECT_EQ(client->GetResultMessage(), "Daily puzzles\nare up to date!");
    EXPECT_EQ(catalogue.revision, 4);
    EXPECT_EQ(catalogue.startDate, 20210215u);
    EXPECT_EQ(catalogue.weekday, 1);
    ASSERT_EQ(catalogue.puzzles.size(), 5u);
    EXPECT_EQ(catalogue.puzzles[1], Bytes{2});
    // The last board of the answer: position 2 there, after the two old entries position 4 here.
    EXPECT_EQ(catalogue.puzzles[4], (Bytes{1, 2, 0, 0, 0}));
    EXPECT_EQ(catalogue.saves, 1);
    EXPECT_FLOAT_EQ(client->requestCooldownTimer(), D::COOLDOWN_AFTER_SUCCESS);

    // Longer than the cool-down after a success. Without it the refresh would be refused and
    // Refresh() would return the old success, leaving the revision at 4.
    Advance(10.2);
    AnsweringBytes(Answer(5, 0, 1));
    ASSERT_EQ(Refresh(), D::RESULT_SUCCESS);
    EXPECT_EQ(catalogue.revision, 5);
    ASSERT_EQ(catalogue.puzzles.size(), 1u);

    // The 15-byte answer with first index 0 empties the catalogue and keeps its header.
    Advance(10.2);
    AnsweringBytes(Answer(6, 0, 0));
    ASSERT_EQ(Refresh(), D::RESULT_SUCCESS);
    EXPECT_EQ(catalogue.revision, 6);
    EXPECT_TRUE(catalogue.puzzles.empty());
    // One save per successful refresh, the one that emptied the list included.
    EXPECT_EQ(catalogue.saves, 3);
}

// The truncated answer is cut at 25 bytes: 15 of header, 7 of the first entry and 3 of the second.
// The answer that does not continue starts at 400 while the catalogue holds 412 puzzles, so it
// neither appends nor replaces.
TEST_F(DailyService, EveryFailureHasItsCodeCoolDownAndLeavesTheCatalogueAlone) {
    std::string exact = Answer(8, 0, 0);
    exact.resize(D::MAX_ALLOWED_RESPONSE_SIZE, '\0');  // trailing bytes are ignored
    struct Case {
        const char* name;
        std::function<void(DailyService&)> arrange;
        int code;
        float cooldown;
    } cases[] = {
        {"connection refused",
         [](DailyService& t) {
             t.client->serviceAddress =
                 "http://127.0.0.1:" + std::to_string(engine::test::ClosedLoopbackPort());
         },
         D::RESULT_NETWORK_ERROR, D::COOLDOWN_AFTER_NETWORK_ERROR},
        {"not http", [](DailyService& t) { t.client->serviceAddress = "ftp://127.0.0.1"; },
         D::RESULT_NETWORK_ERROR, D::COOLDOWN_AFTER_NETWORK_ERROR},
        {"status 500", [](DailyService& t) { t.AnsweringBytes("oops", 500); },
         D::RESULT_SERVER_ERROR, D::COOLDOWN_AFTER_SERVER_ERROR},
        {"redirect",
         [](DailyService& t) {
             std::string target = t.peer.Url("/elsewhere");
             t.Answering([target](httplib::Response& res) { res.set_redirect(target, 307); });
         },
         D::RESULT_SERVER_ERROR, D::COOLDOWN_AFTER_SERVER_ERROR},
        {"empty body", [](DailyService& t) { t.AnsweringBytes(""); }, D::RESULT_VALIDATION_ERROR,
         D::COOLDOWN_AFTER_VALIDATION_ERROR},
        {"one byte too many",
         [](DailyService& t) {
             // One byte over the limit; a body of exactly the limit is accepted at the end of this
             // test.
             t.AnsweringBytes(std::string(D::MAX_ALLOWED_RESPONSE_SIZE + 1, 'x'));
         },
         D::RESULT_RESPONSE_SIZE_ERROR, D::COOLDOWN_AFTER_RESPONSE_SIZE_ERROR},
        {"wrong signature",
         [](DailyService& t) {
             // The explicit length keeps the zero byte inside the literal. Only the fourth byte
             // differs from a good answer, so the signature is the sole reason for the refusal.
             t.AnsweringBytes(std::string("WK\x00\x03", 4) + Answer(1, 0, 1).substr(4));
         },
         D::RESULT_PARSING_ERROR, D::COOLDOWN_AFTER_PARSING_ERROR},
        {"truncated", [](DailyService& t) { t.AnsweringBytes(Answer(1, 0, 3).substr(0, 25)); },
         D::RESULT_PARSING_ERROR, D::COOLDOWN_AFTER_PARSING_ERROR},
        {"first index that does not continue",
         [](DailyService& t) { t.AnsweringBytes(Answer(1, 400, 1)); }, D::RESULT_PARSING_ERROR,
         D::COOLDOWN_AFTER_PARSING_ERROR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new client, because the cool-down left by the case before would refuse
        // the request. The step lets the destruction take effect before the successor is made.
        client->object().Destroy();
        runtime.Step(0.0);
        client = runtime.world().CreateObject("Daily")->AddComponent<DailyPuzzleInterface>();
        client->serviceAddress = peer.Url();
        client->catalogue = &catalogue;
        catalogue.revision = 2;
        catalogue.puzzles.assign(412, Bytes{1, 0, 0, 0, 0});
        catalogue.saves = 0;
        // Taken before the case runs, as what the failed refresh must leave behind.
        PlainCatalogue before = catalogue;
        c.arrange(*this);
        ASSERT_EQ(Refresh(), c.code);
        EXPECT_FLOAT_EQ(client->requestCooldownTimer(), c.cooldown);
        EXPECT_TRUE(catalogue == before);
        EXPECT_EQ(catalogue.saves, 0);
        EXPECT_EQ(client->GetResultMessage(),
                  c.code == 1
                      ? "Unable to connect.\nCheck internet access."
                      : "Unable to refresh.\nTry again later. Error: " + std::to_string(c.code));
        EXPECT_FALSE(client->GetResultDetail().empty());
    }
    EXPECT_EQ(redirectsFollowed.load(), 0);
    // Exactly the limit is read.
    Advance(30.2);
    AnsweringBytes(exact);
    EXPECT_EQ(Refresh(), D::RESULT_SUCCESS);
    EXPECT_EQ(catalogue.revision, 8);
}

TEST_F(DailyService, APeerThatNeverAnswersTimesOutOnTheEngineClock) {
    Answering([this](httplib::Response&) { peer.Hold(); });
    client->RefreshPuzzles();
    // Waits for the request to arrive without spending engine time, so the five seconds of the
    // timeout are still whole when Advance begins.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (arrivals < 1 && std::chrono::steady_clock::now() < until) runtime.Step(0.0);
    ASSERT_EQ(arrivals.load(), 1);
    Advance(4.8);
    EXPECT_TRUE(client->IsRefreshInProgress());
    Advance(0.4);
    EXPECT_FALSE(client->IsRefreshInProgress());
    EXPECT_EQ(client->GetResultCode(), D::RESULT_NETWORK_ERROR);
}

TEST_F(DailyService, CoolDownsAndTheHourlyWindowGateRefreshes) {
    // Two calls in one frame start one request.
    client->RefreshPuzzles();
    // The request count, and not the result, shows that the second call did nothing while the
    // first was under way.
    client->RefreshPuzzles();
    EXPECT_EQ(client->numRequests(), 1);
    ASSERT_EQ(Refresh(), D::RESULT_SUCCESS);  // waits for the first; the cool-down refuses a third
    EXPECT_EQ(client->numRequests(), 1);
    EXPECT_TRUE(client->InCooldown());
    // 9.8 s is just inside the cool-down; the 0.4 s below make it 10.2, just past it.
    Advance(9.8);
    client->RefreshPuzzles();
    EXPECT_EQ(client->numRequests(), 1);
    Advance(0.4);
    EXPECT_FALSE(client->InCooldown());
    // The cool-down stops counting at -10.
    Advance(100.0);
    // The tolerance covers one 0.2 s step past the limit.
    EXPECT_NEAR(client->requestCooldownTimer(), -10.0f, 0.25f);

    // Two hundred requests fill the window; the next waits for the hour to restart.
    for (int i = client->numRequests(); i < D::MAX_REQUESTS_PER_INTERVAL; ++i) {
        ASSERT_EQ(Refresh(), D::RESULT_SUCCESS) << i;
        Advance(10.2);
        // A turn takes about 10.2 s, so 200 requests need some 2040 s and fit in the hour. Should
        // the window be about to restart, the loop stops, and the assertion after it fails instead
        // of the count silently beginning anew.
        if (client->maxRequestsTimer() < 20.0f) break;
    }
    ASSERT_TRUE(client->ExceededMaxRequests());
    // Remembered so that the last check proves two things at once: the refused refresh sent
    // nothing and the one after the restart sent exactly one request.
    int seen = arrivals;
    client->RefreshPuzzles();
    EXPECT_FALSE(client->IsRefreshInProgress());
    Advance(client->maxRequestsTimer() + 0.4);
    EXPECT_FALSE(client->ExceededMaxRequests());
    EXPECT_EQ(Refresh(), D::RESULT_SUCCESS);
    EXPECT_EQ(arrivals.load(), seen + 1);
}

}  // namespace
}  // namespace daily
