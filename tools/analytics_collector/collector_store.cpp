/*
 * Keeps installs, events and notices in a SQLite file and reports on them. Registration issues an
 * id and key; AddEvent later compares the pair sent with an event against that row and stores the
 * event either way, marked verified or not. The reports count verified events only. Methods that
 * touch the tables hold the mutex while they work, and Summary builds its text from the counting
 * methods.
 */
#include "tools/analytics_collector/collector_store.h"

#include <sqlite3.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

namespace tools {

namespace {

// Runs at each open, and IF NOT EXISTS leaves existing tables and rows as they are. The key is
// TEXT because an unsigned 64-bit number may not fit SQLite's signed INTEGER. An event's user_id
// may be null, for events sent without a readable id.
const char* SCHEMA = R"sql(
CREATE TABLE IF NOT EXISTS installs (
  user_id INTEGER PRIMARY KEY, user_key TEXT NOT NULL, registered_at TEXT NOT NULL,
  platform TEXT, os TEXT, graphics_device_type TEXT, language_code TEXT, installer_name TEXT,
  app_version TEXT, test_group TEXT);
CREATE TABLE IF NOT EXISTS events (
  id INTEGER PRIMARY KEY, received_at TEXT NOT NULL, path TEXT NOT NULL, user_id INTEGER,
  verified INTEGER NOT NULL, fields TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS events_by_path ON events(path, received_at);
CREATE TABLE IF NOT EXISTS notices (
  id INTEGER PRIMARY KEY, received_at TEXT NOT NULL, platform TEXT, os TEXT,
  installer_name TEXT, app_version TEXT);
)sql";

// An SQL expression spliced into the statements, so SQLite supplies the time, in UTC. Its fixed
// layout lets the daily report take the day from the first ten characters.
const char* NOW = "strftime('%Y-%m-%d %H:%M:%S','now')";

// The first field of that name wins, and a missing one reads as empty text, so the columns filled
// from it hold "" and not null.
std::string FieldOf(const CollectorStore::Fields& form, const std::string& name) {
    for (const auto& [n, v] : form) {
        if (n == name) return v;
    }
    return "";
}

// A prepared statement that finalises itself.
class Statement {
public:
    Statement(sqlite3* db, const std::string& sql) {
        // If preparing fails, stmt_ stays null: ok() reports it, Step answers SQLITE_ERROR, and
        // finalising null does nothing.
        sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt_, nullptr);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool ok() const { return stmt_ != nullptr; }
    void Bind(int i, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite copy the text during the call, so callers may pass
        // temporaries such as the result of FieldOf.
        sqlite3_bind_text(stmt_, i, text.c_str(), -1, SQLITE_TRANSIENT);
    }
    void Bind(int i, std::int64_t value) { sqlite3_bind_int64(stmt_, i, value); }
    void BindNull(int i) { sqlite3_bind_null(stmt_, i); }
    int Step() { return stmt_ ? sqlite3_step(stmt_) : SQLITE_ERROR; }
    long long Int(int column) { return sqlite3_column_int64(stmt_, column); }
    std::string Text(int column) {
        const unsigned char* text = sqlite3_column_text(stmt_, column);
        return text ? reinterpret_cast<const char*>(text) : "";
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// The signed 64-bit id from its decimal text; none when it is not one.
std::optional<std::int64_t> ParseId(const std::string& text) {
    // Twenty characters is the longest a signed 64-bit number needs: a minus sign and 19 digits.
    // Values beyond the range make stoll throw, which also gives none.
    if (text.empty() || text.size() > 20) return std::nullopt;
    try {
        std::size_t used = 0;
        long long value = std::stoll(text, &used);
        // stoll stops at the first character it cannot use, so "12a" would read as 12 without this
        // check.
        if (used != text.size()) return std::nullopt;
        return value;
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace

std::unique_ptr<CollectorStore> CollectorStore::Open(const std::filesystem::path& file,
                                                     std::string* error) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails. The message has to be read
        // from it before it is closed.
        if (error) *error = db ? sqlite3_errmsg(db) : "cannot open " + file.string();
        sqlite3_close(db);
        return nullptr;
    }
    // From here the store owns the handle, so the early return below closes it too.
    std::unique_ptr<CollectorStore> store(new CollectorStore(db));
    // A statement that meets another connection's lock retries for up to two seconds before it
    // fails as busy.
    sqlite3_busy_timeout(db, 2000);
    if (!store->Exec("PRAGMA journal_mode=WAL;") || !store->Exec("PRAGMA synchronous=NORMAL;") ||
        !store->Exec(SCHEMA)) {
        if (error) *error = sqlite3_errmsg(db);
        return nullptr;
    }
    return store;
}

CollectorStore::~CollectorStore() {
    // Closing succeeds only once all statements are finalised; each Statement is local to a
    // method, so none outlives its call.
    sqlite3_close(db_);
}

bool CollectorStore::Exec(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::optional<CollectorStore::Identity> CollectorStore::RegisterInstall(const Fields& form) {
    std::lock_guard lock(mutex_);
    static thread_local std::mt19937_64 random{std::random_device{}() ^
                                               (std::uint64_t{std::random_device{}()} << 32)};
    // Sixteen draws bound the search for a free id; a zero id uses up one of them as well.
    for (int attempt = 0; attempt < 16; ++attempt) {
        Identity identity{random(), random()};
        if (identity.id == 0) continue;  // the game reads an all-zero id as "not registered"
        Statement insert(db_, std::string("INSERT INTO installs VALUES (?1, ?2, ") + NOW +
                                  ", ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
        if (!insert.ok()) return std::nullopt;
        // Ids with the top bit set are stored as negative numbers, 18446744073709551615 as -1.
        // ParseId reads the same signed form, so an event must send "-1" for that install.
        insert.Bind(1, static_cast<std::int64_t>(identity.id));
        insert.Bind(2, std::to_string(identity.key));
        const char* names[] = {"platform",
                               "os",
                               "graphics_device_type",
                               "language_code",
                               "installer_name",
                               "app_version_at_registration",
                               "test_group"};
        // The INSERT names no columns, so this order must match the table: platform goes to ?3 and
        // test_group to ?9, after the time that fills the third column.
        for (int i = 0; i < 7; ++i) insert.Bind(3 + i, FieldOf(form, names[i]));
        int result = insert.Step();
        if (result == SQLITE_DONE) return identity;
        if (result != SQLITE_CONSTRAINT) return std::nullopt;  // an id already issued: draw again
    }
    return std::nullopt;
}

bool CollectorStore::AddEvent(const std::string& path, const Fields& form) {
    std::lock_guard lock(mutex_);
    std::optional<std::int64_t> id = ParseId(FieldOf(form, "user_id"));
    bool verified = false;
    if (id) {
        Statement find(db_, "SELECT user_key FROM installs WHERE user_id = ?1");
        find.Bind(1, *id);
        // The keys are compared as text against the decimal form stored at registration, so "07"
        // does not match "7". An unknown id leaves the event unverified.
        verified = find.Step() == SQLITE_ROW && find.Text(0) == FieldOf(form, "key");
    }
    // The event's own fields, in the order sent (the id and key are columns or checked above).
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    for (const auto& [name, value] : form) {
        // A repeated name keeps its first position but takes the last value, while FieldOf would
        // return the first.
        if (name != "user_id" && name != "key") fields[name] = value;
    }
    Statement insert(
        db_, std::string("INSERT INTO events (received_at, path, user_id, verified, fields) "
                         "VALUES (") +
                 NOW + ", ?1, ?2, ?3, ?4)");
    insert.Bind(1, path);
    if (id) {
        insert.Bind(2, *id);
    } else {
        // An event without a readable id is still kept, with a null user and verified 0.
        insert.BindNull(2);
    }
    insert.Bind(3, std::int64_t{verified ? 1 : 0});
    // Form text may hold invalid UTF-8, on which dump throws by default; the replace handler puts
    // in the replacement character instead.
    insert.Bind(4, fields.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    insert.Step();
    return verified;
}

void CollectorStore::AddNotice(const Fields& form) {
    std::lock_guard lock(mutex_);
    Statement insert(db_,
                     std::string("INSERT INTO notices (received_at, platform, os, installer_name, "
                                 "app_version) VALUES (") +
                         NOW + ", ?1, ?2, ?3, ?4)");
    const char* names[] = {"platform", "os", "installer_name", "app_version"};
    for (int i = 0; i < 4; ++i) insert.Bind(1 + i, FieldOf(form, names[i]));
    insert.Step();
}

long long CollectorStore::CountInstalls() {
    std::lock_guard lock(mutex_);
    Statement count(db_, "SELECT COUNT(*) FROM installs");
    return count.Step() == SQLITE_ROW ? count.Int(0) : 0;
}

std::vector<CollectorStore::PathDay> CollectorStore::EventsPerPathPerDay() {
    std::lock_guard lock(mutex_);
    std::vector<PathDay> rows;
    // Days are grouped by the date part of received_at, and a day or path without verified events
    // gets no row.
    Statement query(db_,
                    "SELECT substr(received_at, 1, 10) AS day, path, COUNT(*) FROM events "
                    "WHERE verified = 1 GROUP BY day, path ORDER BY day, path");
    while (query.Step() == SQLITE_ROW) rows.push_back({query.Text(0), query.Text(1), query.Int(2)});
    return rows;
}

std::vector<CollectorStore::LevelCompletions> CollectorStore::LevelCompletionCounts() {
    std::lock_guard lock(mutex_);
    std::vector<LevelCompletions> rows;
    // Form values are stored as JSON strings, so they are cast to integers; as text, level "10"
    // would sort before "9". Three completions by two users give counts of 3 and 2. Events with no
    // level form a group of their own, which Int reads as level 0.
    Statement query(
        db_,
        "SELECT CAST(json_extract(fields, '$.level') AS INTEGER) AS level, COUNT(*), "
        "COUNT(DISTINCT user_id), MAX(CAST(json_extract(fields, '$.stars') AS INTEGER)) "
        "FROM events WHERE verified = 1 AND path = 'level_complete/' "
        "GROUP BY level ORDER BY level");
    while (query.Step() == SQLITE_ROW)
        rows.push_back({query.Int(0), query.Int(1), query.Int(2), query.Int(3)});
    return rows;
}

std::string CollectorStore::Summary() {
    std::ostringstream out;
    // Each count takes the lock for itself, so an event arriving in between may show in a later
    // section but not in an earlier one.
    out << "installs: " << CountInstalls() << "\n\nevents per path per day (UTC):\n";
    std::vector<PathDay> days = EventsPerPathPerDay();
    if (days.empty()) out << "  (none)\n";
    char line[160];
    for (const PathDay& row : days) {
        // The padding keeps the counts in one column, and snprintf cuts off a row that would
        // overrun the buffer.
        std::snprintf(line, sizeof line, "  %s  %-26s %8lld\n", row.day.c_str(), row.path.c_str(),
                      row.events);
        out << line;
    }
    out << "\nlevel completions:\n";
    std::vector<LevelCompletions> levels = LevelCompletionCounts();
    if (levels.empty()) {
        out << "  (none)\n";
    } else {
        out << "  level  completions  players  best stars\n";
    }
    for (const LevelCompletions& row : levels) {
        std::snprintf(line, sizeof line, "  %5lld  %11lld  %7lld  %10lld\n", row.level,
                      row.completions, row.players, row.bestStars);
        out << line;
    }
    return out.str();
}

}  // namespace tools
