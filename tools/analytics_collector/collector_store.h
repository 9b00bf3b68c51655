#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace tools {

// The collector's one SQLite file (WAL mode, so the summary can read while the server writes).
// Safe to call from the server's threads: every call holds the store's lock.
//
// Schema (created when missing):
//   installs(user_id INTEGER PRIMARY KEY, user_key TEXT, registered_at TEXT, platform TEXT,
//            os TEXT, graphics_device_type TEXT, language_code TEXT, installer_name TEXT,
//            app_version TEXT, test_group TEXT)
//   events(id INTEGER PRIMARY KEY, received_at TEXT, path TEXT, user_id INTEGER,
//          verified INTEGER, fields TEXT)   -- fields: a JSON object in the order sent
//   notices(id INTEGER PRIMARY KEY, received_at TEXT, platform TEXT, os TEXT,
//           installer_name TEXT, app_version TEXT)
// Times are UTC, "YYYY-MM-DD HH:MM:SS". user_id is the signed 64-bit id the game sends; the
// key is kept as the unsigned decimal text. `verified` is 1 when the event's id and key match
// a registered install.
class CollectorStore {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    // Opens (creating) the file; null with `error` filled when it cannot be used.
    static std::unique_ptr<CollectorStore> Open(const std::filesystem::path& file,
                                                std::string* error);
    ~CollectorStore();
    CollectorStore(const CollectorStore&) = delete;
    CollectorStore& operator=(const CollectorStore&) = delete;

    struct Identity {
        std::uint64_t id = 0;  // the two 32-bit halves, high first
        std::uint64_t key = 0;
    };
    // A fresh id (never 0, never one already issued) and key, stored with the registration form.
    std::optional<Identity> RegisterInstall(const Fields& form);
    // Stores an event under its path; answers whether its user_id and key belong to an install.
    bool AddEvent(const std::string& path, const Fields& form);
    void AddNotice(const Fields& form);

    // ---- reading ---------------------------------------------------------------------------
    long long CountInstalls();
    struct PathDay {
        std::string day;
        std::string path;
        long long events = 0;
    };
    // Verified events per path per UTC day, by day then path.
    std::vector<PathDay> EventsPerPathPerDay();
    struct LevelCompletions {
        long long level = 0;
        long long completions = 0;
        long long players = 0;
        long long bestStars = 0;
    };
    // level_complete/ events by level.
    std::vector<LevelCompletions> LevelCompletionCounts();
    // The summary command's text.
    std::string Summary();

private:
    explicit CollectorStore(sqlite3* db) : db_(db) {}
    bool Exec(const char* sql);

    sqlite3* db_ = nullptr;
    std::mutex mutex_;
};

}  // namespace tools
