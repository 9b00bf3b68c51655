// A newcomer's visit to level 1, played by scripted touches with the reference collector as the
// analytics service: the collector's SQLite file then holds one install and the visit's events
// in the order they happened, the completion with its stars, runs and play time.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "analytics/analytics_manager.h"
#include "tests/level/level_one_play.h"
#include "tools/analytics_collector/analytics_collector.h"

namespace level::test {
namespace {

class LevelOneAnalytics : public LevelOnePlay {
protected:
    void SetUp() override {
        LevelOnePlay::SetUp();
        std::string error;
        store = tools::CollectorStore::Open(database, &error);
        ASSERT_NE(store, nullptr) << error;
        collector = std::make_unique<tools::AnalyticsCollector>(*store);
        int port = collector->Start("127.0.0.1", 0);
        ASSERT_GT(port, 0);
        config.settings.analyticsServiceAddress = "http://127.0.0.1:" + std::to_string(port);
        config.addServices = [](app::GlobalState& g) {
            analytics::AddAnalyticsManager(g);
            // Headless frames run far faster than real time; a day of game time keeps a busy
            // machine's slow answer from timing out (and registering twice).
            g.object().GetComponent<analytics::AnalyticsManager>()->requestTimeout = 86400.0f;
        };
    }
    void TearDown() override {
        LevelOnePlay::TearDown();
        collector.reset();
        store.reset();
    }

    // Rows of the events table in arrival order: path and the fields' JSON.
    std::vector<std::pair<std::string, nlohmann::json>> Events() {
        sqlite3* db = nullptr;
        std::vector<std::pair<std::string, nlohmann::json>> rows;
        if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* query = nullptr;
            sqlite3_prepare_v2(db, "SELECT path, fields FROM events WHERE verified = 1 ORDER BY id",
                               -1, &query, nullptr);
            while (query && sqlite3_step(query) == SQLITE_ROW) {
                rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)),
                                  nlohmann::json::parse(reinterpret_cast<const char*>(
                                      sqlite3_column_text(query, 1))));
            }
            sqlite3_finalize(query);
        }
        sqlite3_close(db);
        return rows;
    }

    engine::test::TempFolder collectorFolder;
    std::filesystem::path database = collectorFolder.path() / "analytics.sqlite";
    std::unique_ptr<tools::CollectorStore> store;
    std::unique_ptr<tools::AnalyticsCollector> collector;
};

TEST_F(LevelOneAnalytics, TheCollectorHoldsTheInstallTheAgreementAndTheCompletionInOrder) {
    PlayLevelOneToTheNextLevel();
    if (HasFatalFailure()) return;
    // The queue drains one request a second of game time; give the network real time too.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (Events().size() < 3 && std::chrono::steady_clock::now() < until) {
        Frames(15);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(store->CountInstalls(), 1);
    auto events = Events();
    // The agreement on the first-start slides comes before the player opens a level.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].first, "agree_tos/");
    EXPECT_EQ(events[1].first, "first_scene/");
    EXPECT_EQ(events[1].second, nlohmann::json({{"scene", "Level.001"}}));
    EXPECT_EQ(events[2].first, "level_complete/");
    EXPECT_EQ(events[2].second["level"], "1");
    EXPECT_EQ(events[2].second["stars"], "3");
    EXPECT_EQ(events[2].second["runs"], "1");
    int playtime = std::stoi(events[2].second["playtime"].get<std::string>());
    EXPECT_GE(playtime, 1);
    EXPECT_LE(playtime, 30);
    // The game kept the identity the collector issued.
    EXPECT_TRUE(Store().IsRegisteredForAnalytics());
    std::string summary = store->Summary();
    EXPECT_NE(summary.find("installs: 1"), std::string::npos) << summary;
}

}  // namespace
}  // namespace level::test
