// The event operations of the analytics client and the values their forms carry.
#include <cmath>
#include <string>

#include "analytics/analytics_manager.h"
#include "engine/core/runtime.h"
#include "engine/platform/device.h"
#include "level/rules/level_state.h"

namespace analytics {

using engine::http::FormFields;

namespace {

// The wide parameter takes the unsigned 32-bit theme number without loss, which an int could not.
std::string Text(long long value) {
    return std::to_string(value);
}

}  // namespace

// Start calls this only after finding a stored id and key, so a run that has yet to register
// queues no startup event there.
void AnalyticsManager::AppStartup() {
    QueueAnalyticsEvent("app_startup/", {{"app_version", Text(app::Constants::APP_VERSION)}});
}

void AnalyticsManager::LevelComplete(const level::LevelState& levelState) {
    // Part seconds round up: 61.2 becomes "62", while exactly 61 stays "61".
    std::string playtime =
        Text(static_cast<long long>(std::ceil(levelState.GetTimeSinceLevelStarted())));
    if (levelState.SceneIsMinigame()) {
        QueueAnalyticsEvent("minigame_complete/",
                            {{"minigame", Text(levelState.persistentStateLevelNum)},
                             {"coins", Text(levelState.GetCoinsEarned())},
                             {"playtime", playtime}});
    } else if (levelState.SceneIsDailyPuzzle()) {
        // Leaving here means an uncompleted daily puzzle queues nothing at all; it does not fall
        // through to the level event.
        if (!levelState.WasDailyPuzzleCompleted()) return;
        app::GlobalState* g = app::GlobalState::instance;
        // Without an application object the field reads "65535", which keeps it apart from puzzle
        // 0.
        std::uint16_t puzzle = g ? g->GetDailyPuzzleIndex() : 0xFFFF;
        QueueAnalyticsEvent("puzzle_complete/", {{"puzzle", Text(puzzle)}, {"playtime", playtime}});
    } else {
        QueueAnalyticsEvent("level_complete/", {{"level", Text(levelState.persistentStateLevelNum)},
                                                {"stars", Text(levelState.GetStarsCollected())},
                                                {"runs", Text(levelState.GetRunsUsed())},
                                                {"playtime", playtime}});
    }
}

// The event has no fields of its own; StartEvent puts the user id and key in front, so the post
// still carries those two.
void AnalyticsManager::AgreedToTOS() {
    QueueAnalyticsEvent("agree_tos/", {});
}

void AnalyticsManager::FirstSceneLoad(const std::string& sceneName) {
    QueueAnalyticsEvent("first_scene/", {{"scene", sceneName}});
}

void AnalyticsManager::ThemeManagerAccessed() {
    save::PersistentStateSaverV1* store = Store();
    // Only the first opening ever is reported; the progress store remembers it.
    if (!store || store->HasThemeManagerBeenAccessed()) return;
    store->SetThemeManagerAccessed();
    QueueAnalyticsEvent("theme_manager_accessed/", {{"scene", GetCurrentSceneName()}});
}

// Only the coins flag varies with the call; used_iap is sent as a constant "0".
void AnalyticsManager::ThemeUnlocked(std::uint32_t themeNumber, bool usedCoins) {
    QueueAnalyticsEvent("theme_unlocked/", {{"scene", GetCurrentSceneName()},
                                            {"theme", Text(themeNumber)},
                                            {"used_iap", "0"},
                                            {"used_coins", usedCoins ? "1" : "0"}});
}

void AnalyticsManager::MinigameTokenUsed(int outcome) {
    app::GlobalState* g = app::GlobalState::instance;
    save::PersistentStateSaverV1* store = Store();
    // One number carries three origins: above zero it is a level, -1 the menu, -2 a daily puzzle.
    // So 12 gives from_level "12" with both flags "0", and -2 gives from_level "0" and
    // from_daily_puzzle "1". A missing application object counts as the menu.
    int from = g ? g->GetMinigameTokenUsedFromLevel() : -1;
    QueueAnalyticsEvent("minigame_token/",
                        {{"tokens_used", Text(store ? store->GetMinigameTokensUsed() : 0)},
                         {"outcome", Text(outcome)},
                         {"from_level", Text(from > 0 ? from : 0)},
                         {"from_menu", from == -1 ? "1" : "0"},
                         {"from_daily_puzzle", from == -2 ? "1" : "0"}});
}

void AnalyticsManager::UserRating(int rating) {
    QueueAnalyticsEvent("user_rating/", {{"rating", Text(rating)}});
}

void AnalyticsManager::Migration(int migrationType) {
    QueueAnalyticsEvent("migration/", {{"migration_type", Text(migrationType)}});
}

// The attempt record is only read here, not written, so this has to be called before the puzzle is
// marked as attempted; afterwards it returns without queueing.
void AnalyticsManager::DailyPuzzleAttempt(std::uint16_t puzzleIndex) {
    save::PersistentStateSaverV1* store = Store();
    // Only a puzzle never attempted before is reported.
    if (!store || store->HasDailyPuzzleBeenAttempted(puzzleIndex)) return;
    QueueAnalyticsEvent("puzzle_attempt/", {{"puzzle", Text(puzzleIndex)}});
}

void AnalyticsManager::Showcase(int showcase) {
    QueueAnalyticsEvent("showcase/", {{"showcase", Text(showcase)}});
}

// ---- form values ---------------------------------------------------------------------------

std::uint32_t AnalyticsManager::CreateUintFromBytes(std::uint8_t b1, std::uint8_t b2,
                                                    std::uint8_t b3, std::uint8_t b4) {
    // The first byte is the most significant: 0, 0, 1, 2 gives 258. Each byte is widened to
    // unsigned before its shift, because a promoted int would run into the sign bit for a first
    // byte of 128 or more.
    return (std::uint32_t{b1} << 24) | (std::uint32_t{b2} << 16) | (std::uint32_t{b3} << 8) |
           std::uint32_t{b4};
}

std::string AnalyticsManager::PrepString(const std::optional<std::string>& s,
                                         std::size_t maxChars) {
    if (!s) return "";
    // Characters, not bytes: a cut never splits a UTF-8 sequence.
    std::size_t chars = 0;
    for (std::size_t i = 0; i < s->size(); ++i) {
        // UTF-8 continuation bytes have the top bits 10, so any other byte begins a character.
        bool starts = (static_cast<unsigned char>((*s)[i]) & 0xC0) != 0x80;
        // The count rises only on a starting byte, and the cut falls just before the first
        // character too many. With maxChars 2, "aéb" is cut at byte 3 and yields "aé", which is
        // three bytes long.
        if (starts && chars++ == maxChars) return s->substr(0, i);
    }
    return *s;
}

std::string AnalyticsManager::GetGraphicsDeviceType() {
    // The desktop game draws through SDL's renderer, which is neither of the two GL ES kinds the
    // service tells apart.
    return "UNKNOWN";
}

std::string AnalyticsManager::GetTestGroupId() const {
    // Test mode is checked first, so it overrides a stored group; without a store the group is
    // "0".
    if (testMode) return "-1";
    save::PersistentStateSaverV1* store = Store();
    return Text(store ? store->GetTestGroupId() : 0);
}

std::string AnalyticsManager::GetCurrentSceneName() const {
    return runtime().scenes().activeSceneName();
}

std::string AnalyticsManager::OperatingSystem() const {
    return PrepString(engine::platform::OperatingSystemDescription(), 126);
}

std::string AnalyticsManager::InstallerName() const {
    std::optional<std::string> name = app::GlobalState::GetInstallerName();
    if (!name) return "";
    const char* space = " \t\r\n\f\v";
    std::size_t first = name->find_first_not_of(space);
    // A name of nothing but white space must leave here, since substr throws when its start is
    // npos. From this point on a last non-space character is sure to exist.
    if (first == std::string::npos) return "";
    std::size_t last = name->find_last_not_of(space);
    // Both positions are inclusive, hence the plus one: "  ab " has first 2 and last 3, giving two
    // characters. Trimming comes before the cap, so outer blanks do not use up any of the 1000.
    return PrepString(name->substr(first, last - first + 1), 1000);
}

}  // namespace analytics
