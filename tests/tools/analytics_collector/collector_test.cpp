// The reference collector answering the game's own HTTP client on loopback, and what it keeps.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <set>
#include <thread>

#include "engine/platform/http/http_client.h"
#include "tests/engine/platform/temp_folder.h"
#include "tools/analytics_collector/analytics_collector.h"

namespace tools {
namespace {

using engine::http::FormFields;
using engine::http::HttpResponse;

// Runs a real store, server and client in one process, fresh for each test. The collector works on
// the store by reference, so the store is opened first and destroyed after it. The folder is
// declared first and so outlives the database inside it.
class CollectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        store = CollectorStore::Open(folder.path() / "analytics.sqlite", &error);
        ASSERT_NE(store, nullptr) << error;
        collector = std::make_unique<AnalyticsCollector>(*store);
        // Port 0 lets the system pick a free port, which Post reads back from port(); a fixed one
        // could clash with another process.
        ASSERT_GT(collector->Start("127.0.0.1", 0), 0);
        client = engine::http::CreateHttpClient();
    }
    void TearDown() override {
        client.reset();
        collector.reset();
    }

    // Turns the callback client into a blocking call: this thread has to keep calling Poll until
    // the callback fills the answer. After ten seconds without one the caller gets a default
    // HttpResponse and the test goes on.
    HttpResponse Post(const std::string& path, const FormFields& fields) {
        engine::http::HttpRequest request;
        request.url = "http://127.0.0.1:" + std::to_string(collector->port()) +
                      AnalyticsCollector::BASE_PATH + path;
        request.fields = fields;
        std::optional<HttpResponse> answer;
        EXPECT_TRUE(client->Post(request, [&](const HttpResponse& r) { answer = r; }));
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!answer && std::chrono::steady_clock::now() < until) {
            client->Poll(0.0f);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return answer.value_or(HttpResponse{});
    }

    // Reads eight bytes, most significant first: 00 00 00 00 00 00 01 02 gives 258. Without the
    // unsigned cast, a byte of 0xFF would become -1 where char is signed and set every higher bit.
    // The string must hold at least at + 8 bytes.
    static std::uint64_t Half64(const std::string& bytes, std::size_t at) {
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < 8; ++i)
            value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
        return value;
    }
    // Returns the new install's id and key as decimal text, ready to send as form fields. The id
    // is read as signed, the key as unsigned: eight bytes of 0xFF give "-1" as an id but
    // "18446744073709551615" as a key.
    std::pair<std::string, std::string> Register() {
        HttpResponse r =
            Post("register/", {{"platform", "A"}, {"os", "Linux"}, {"test_group", "7"}});
        EXPECT_EQ(r.result, engine::http::HttpResult::Success);
        EXPECT_EQ(r.body.size(), 16u);
        // EXPECT_EQ does not stop the function, so a short body has to leave here before Half64
        // reads past its end.
        if (r.body.size() != 16) return {};
        return {std::to_string(static_cast<std::int64_t>(Half64(r.body, 0))),
                std::to_string(Half64(r.body, 8))};
    }

    engine::test::TempFolder folder;
    std::unique_ptr<CollectorStore> store;
    std::unique_ptr<AnalyticsCollector> collector;
    std::unique_ptr<engine::http::HttpClient> client;
};

TEST_F(CollectorTest, RegistrationAnswersAFreshNonZeroSixteenByteIdentityEachTime) {
    std::set<std::string> ids;
    for (int i = 0; i < 20; ++i) {
        auto [id, key] = Register();
        EXPECT_NE(id, "0");
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 20u);
    EXPECT_EQ(store->CountInstalls(), 20);
}

TEST_F(CollectorTest, AcceptsEveryEventPathAndCountsOnlyVerifiedOnes) {
    auto [id, key] = Register();
    for (const std::string& path : AnalyticsCollector::EventPaths()) {
        HttpResponse r = Post(path, {{"user_id", id}, {"key", key}, {"scene", "Menu.Main"}});
        EXPECT_EQ(r.status, 200) << path;
    }
    // A wrong key, no id, an unknown path and a notice.
    EXPECT_EQ(Post("showcase/", {{"user_id", id}, {"key", key + "1"}, {"showcase", "5"}}).status,
              200);
    EXPECT_EQ(Post("showcase/", {{"showcase", "5"}}).status, 200);
    EXPECT_EQ(Post("no_such_event/", {{"user_id", id}, {"key", key}}).status, 404);
    EXPECT_EQ(Post("save_file_corrupt/", {{"platform", "A"}, {"os", "Linux"}}).status, 200);

    // The four posts above must add nothing here, though three were answered with 200: had the
    // wrong key counted, showcase/ would show a second event.
    auto days = store->EventsPerPathPerDay();
    ASSERT_EQ(days.size(), AnalyticsCollector::EventPaths().size());
    std::set<std::string> paths;
    for (const auto& row : days) {
        paths.insert(row.path);
        EXPECT_EQ(row.events, 1) << row.path;
        EXPECT_EQ(row.day.size(), 10u);
    }
    EXPECT_EQ(paths, AnalyticsCollector::EventPaths());
}

TEST_F(CollectorTest, TheSummaryCountsInstallsEventsAndLevelCompletions) {
    auto [first, firstKey] = Register();
    auto [second, secondKey] = Register();
    struct Completion {
        std::string id, key, level, stars;
    } completions[] = {
        {first, firstKey, "1", "3"},
        {first, firstKey, "2", "1"},
        {second, secondKey, "1", "2"},
        {second, secondKey, "1", "3"},
    };
    for (const Completion& c : completions) {
        Post("level_complete/", {{"user_id", c.id},
                                 {"key", c.key},
                                 {"level", c.level},
                                 {"stars", c.stars},
                                 {"runs", "1"},
                                 {"playtime", "12"}});
    }
    // Level 1 has three completions by two players, because the second finished it twice; its best
    // is the highest of 3, 2 and 3 stars.
    auto levels = store->LevelCompletionCounts();
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].level, 1);
    EXPECT_EQ(levels[0].completions, 3);
    EXPECT_EQ(levels[0].players, 2);
    EXPECT_EQ(levels[0].bestStars, 3);
    EXPECT_EQ(levels[1].level, 2);
    EXPECT_EQ(levels[1].completions, 1);
    std::string summary = store->Summary();
    EXPECT_NE(summary.find("installs: 2"), std::string::npos) << summary;
    EXPECT_NE(summary.find("level_complete/"), std::string::npos) << summary;
    // Level 1's row with its exact spacing: level, completions, players, best stars. Changing the
    // column widths in Summary breaks this match.
    EXPECT_NE(summary.find("      1            3        2           3"), std::string::npos)
        << summary;
}

TEST_F(CollectorTest, GarbageAndOversizedFormsNeverRegisterOrCrash) {
    EXPECT_EQ(Post("register/", {{"os", std::string(20000, 'x')}}).status, 413);
    EXPECT_EQ(Post("level_complete/", {{"user_id", "not a number"}, {"key", "%%%"}}).status, 200);
    // This id exceeds 9223372036854775807, the signed 64-bit maximum; it is answered with 200 like
    // the unreadable one and counted nowhere.
    EXPECT_EQ(Post("level_complete/", {{"user_id", "99999999999999999999999"}}).status, 200);
    EXPECT_EQ(store->CountInstalls(), 0);
    EXPECT_TRUE(store->EventsPerPathPerDay().empty());
}

}  // namespace
}  // namespace tools
