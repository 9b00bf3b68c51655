// The analytics client against a real collector on loopback: registration, the queue, the
// cool-downs and the window, on the engine's clock.
#include <gtest/gtest.h>

#include <functional>

#include "tests/analytics/analytics_fixture.h"

namespace analytics::test {
namespace {

using Names = std::vector<std::string>;

// Compared in order as well as by name. It has no user_id or key, since both come from the answer
// to this request.
const Names REGISTRATION_FIELDS = {"platform",
                                   "os",
                                   "graphics_device_type",
                                   "language_code",
                                   "installer_name",
                                   "app_version_at_registration",
                                   "test_group"};

// Takes ints so that values like 0x80 need no cast at the call, and appends one char at a time so
// that zero bytes stay in the string.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out.push_back(static_cast<char>(v));
    return out;
}

using AnalyticsManagerTest = AnalyticsFixture;

// Events queued while registration is still open wait for it, because they need the id and key
// from its answer. The test then steps past the one-second cool-down again and again and sees them
// leave one at a time, in the order queued.
TEST_F(AnalyticsManagerTest, RegistersThenSendsEventsInQueueOrderWithIdAndKeyFirst) {
    // Id and key with the high half's top bit set: the id reads negative, the key does not.
    RecordingCollector collector(Bytes({0x80, 0, 0, 0, 0, 0, 0, 5, 0x80, 0, 0, 0, 0, 0, 0, 5}));
    ASSERT_TRUE(collector.Start());
    Establish(collector.BaseAddress());
    EXPECT_TRUE(manager->allowAnalytics());
    manager->FirstSceneLoad("Level.001");
    manager->Migration(1);
    manager->Showcase(5);
    ASSERT_TRUE(Settle(collector, 1));

    auto seen = collector.Seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].path, "register/");
    EXPECT_EQ(seen[0].Names(), REGISTRATION_FIELDS);
    EXPECT_EQ(seen[0].Field("platform"), "A");
    EXPECT_EQ(seen[0].Field("app_version_at_registration"), "53");
    EXPECT_EQ(seen[0].Field("graphics_device_type"), "UNKNOWN");
    EXPECT_EQ(seen[0].Field("test_group"), std::to_string(Store().GetTestGroupId()));
    // The sixteen bytes are two big-endian 64-bit numbers with the same bits. Read as signed, the
    // id is -2^63 + 5; read as unsigned, the key is 2^63 + 5.
    EXPECT_EQ(manager->analyticsUserId(), "-9223372036854775803");
    EXPECT_EQ(manager->analyticsKey(), "9223372036854775813");
    EXPECT_TRUE(Store().IsRegisteredForAnalytics());

    // One second between requests: nothing more until it has passed.
    Advance(0.8);
    // The count is already 1, so this returns as soon as nothing is in flight; the check after it
    // shows that 0.8 s released no second request.
    ASSERT_TRUE(Settle(collector, 1));
    EXPECT_EQ(collector.count(), 1);
    for (int i = 2; i <= 4; ++i) {
        Advance(1.2);
        ASSERT_TRUE(Settle(collector, i));
    }
    seen = collector.Seen();
    ASSERT_EQ(seen.size(), 4u);
    struct Expected {
        std::string path;
        Names names;
        std::string lastValue;
    } expected[] = {
        {"first_scene/", {"user_id", "key", "scene"}, "Level.001"},
        {"migration/", {"user_id", "key", "migration_type"}, "1"},
        {"showcase/", {"user_id", "key", "showcase"}, "5"},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        const SeenRequest& r = seen[i + 1];
        EXPECT_EQ(r.path, expected[i].path);
        EXPECT_EQ(r.Names(), expected[i].names) << r.path;
        EXPECT_EQ(r.Field("user_id"), "-9223372036854775803");
        EXPECT_EQ(r.Field("key"), "9223372036854775813");
        EXPECT_EQ(r.fields.back().second, expected[i].lastValue);
    }
    EXPECT_TRUE(manager->eventQueue().empty());
    EXPECT_EQ(manager->requestsMade(), 4);
}

TEST_F(AnalyticsManagerTest, AnAlreadyRegisteredStartQueuesAppStartupAndRegistersNoMore) {
    RecordingCollector collector;
    ASSERT_TRUE(collector.Start());
    configure = [](AnalyticsManager&) {};
    Establish(collector.BaseAddress());
    ASSERT_TRUE(Settle(collector, 1));
    // The registration has to be on disk before the first run goes, as the second knows of it only
    // from the save file.
    Store().Save();
    // A second run on the same data folder.
    runtime = std::make_unique<engine::Runtime>();
    // Until this call, manager and global still point into the destroyed first run. Establish also
    // hands the config to the new runtime, which has not been through SetUp.
    Establish(collector.BaseAddress());
    ASSERT_EQ(manager->eventQueue().size(), 1u);
    EXPECT_EQ(manager->eventQueue().front().GetPath(), "app_startup/");
    ASSERT_TRUE(Settle(collector, 2));
    auto seen = collector.Seen();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].path, "app_startup/");
    EXPECT_EQ(seen[1].Names(), (Names{"user_id", "key", "app_version"}));
    EXPECT_EQ(seen[1].Field("user_id"), "4294967298");  // 1 * 2^32 + 2
    EXPECT_EQ(seen[1].Field("key"), "12884901892");     // 3 * 2^32 + 4
    EXPECT_EQ(seen[1].Field("app_version"), "53");
}

// Only an answer of exactly sixteen bytes gives an id and key, so 15 and 17 probe both sides. A
// wrong size is final: no retry follows in this run. Sixteen zero bytes keep analytics on but are
// not stored as a registration.
TEST_F(AnalyticsManagerTest, ARegistrationAnswerOfTheWrongSizeSwitchesAnalyticsOffForTheRun) {
    struct Case {
        std::string answer;
        bool registered;
    } cases[] = {
        {"", false},
        {std::string(15, '\x07'), false},
        {std::string(17, '\x07'), false},
        {std::string(5000, '\x07'), false},  // over the answer cap: aborted, still off
        {std::string(16, '\0'), false},      // registers for this run only
    };
    for (const Case& c : cases) {
        // Each case sets up and tears down by hand, for a new runtime and an empty data folder.
        // TearDown comes before the collector goes out of scope, so the client stops first.
        SetUp();
        RecordingCollector collector(c.answer);
        ASSERT_TRUE(collector.Start());
        Establish(collector.BaseAddress());
        manager->Showcase(1);
        ASSERT_TRUE(Settle(collector, 1));
        // Game time passes no faster than the collector answers, so no answer is late.
        for (int second = 0; second < 200; ++second) {
            Advance(1.0);
            ASSERT_TRUE(SettleClient());
        }
        bool zeros = c.answer == std::string(16, '\0');
        EXPECT_EQ(manager->allowAnalytics(), zeros) << c.answer.size();
        EXPECT_FALSE(Store().IsRegisteredForAnalytics()) << c.answer.size();
        // All zeros: the run goes on with id "0" and sends its event; otherwise nothing more.
        EXPECT_EQ(collector.count(), zeros ? 2 : 1) << c.answer.size();
        if (zeros) {
            EXPECT_EQ(collector.Seen()[1].Field("user_id"), "0");
        }
        TearDown();
    }
}

// Registration is request 1, so requests 2 to 300 carry ratings 0 to 298. Of the 320 events 299
// are gone and 21 remain, and request 301 must carry rating 299.
TEST_F(AnalyticsManagerTest, TheThreeHundredAndFirstRequestWaitsForTheWindowToRestart) {
    RecordingCollector collector;
    ASSERT_TRUE(collector.Start());
    Establish(collector.BaseAddress());
    for (int i = 0; i < 320; ++i) manager->UserRating(i);
    ASSERT_TRUE(Settle(collector, 1));
    double elapsed = 0.0;
    for (int i = 2; i <= 300; ++i) {
        Advance(1.2);
        elapsed += 1.2;
        ASSERT_TRUE(Settle(collector, i));
    }
    EXPECT_EQ(manager->requestsMade(), 300);
    // The rest of the hour: nothing more goes out.
    Advance(3600.0 - elapsed - 1.0);
    // The loop took 299 × 1.2 = 358.8 s, so the clock now stands at 3599 s, one second before the
    // window ends.
    ASSERT_TRUE(SettleClient());
    EXPECT_EQ(collector.count(), 300);
    EXPECT_EQ(manager->eventQueue().size(), 21u);
    // The window restarts after 3600 s; the second after the 300th request then still runs.
    Advance(2.6);
    // The clock is at 3601.6 s: the window restarted at 3600, and the cool-down needed one second
    // more.
    ASSERT_TRUE(Settle(collector, 301));
    EXPECT_EQ(manager->requestsMade(), 1);
    auto seen = collector.Seen();
    EXPECT_EQ(seen[300].path, "user_rating/");
    EXPECT_EQ(seen[300].Field("rating"), "299");
}

TEST_F(AnalyticsManagerTest, TestModeSendsTestGroupMinusOne) {
    for (bool testMode : {false, true}) {
        SetUp();
        // Read when Establish creates the manager, so it must be set before that. SetUp does not
        // clear it.
        configure = [testMode](AnalyticsManager& m) { m.testMode = testMode; };
        RecordingCollector collector;
        ASSERT_TRUE(collector.Start());
        Establish(collector.BaseAddress());
        ASSERT_TRUE(Settle(collector, 1));
        std::string group = collector.Seen()[0].Field("test_group");
        EXPECT_EQ(group, testMode ? "-1" : std::to_string(Store().GetTestGroupId()));
        // If the stored group were -1 itself, the two modes could not be told apart.
        EXPECT_NE(std::to_string(Store().GetTestGroupId()), "-1");
        TearDown();
    }
}

// When the save cannot be read, events are ignored and nothing is written, so the file stays byte
// for byte as it was. The one notice carries no user_id or key, as the run has neither.
TEST_F(AnalyticsManagerTest, AnUnreadableSaveSendsOneNoticeAndNothingElse) {
    std::string garbage = "not a save file at all";
    WriteSaveFile(garbage);
    RecordingCollector collector;
    ASSERT_TRUE(collector.Start());
    Establish(collector.BaseAddress());
    ASSERT_FALSE(Store().CanWriteToState());
    EXPECT_FALSE(manager->allowAnalytics());
    manager->Showcase(1);
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (collector.count() < 1 && std::chrono::steady_clock::now() < until) {
        runtime->Step(0.0);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // Ten times the retry delay, to show that the notice is not repeated and the Showcase event
    // does not follow it.
    Advance(600.0);
    ASSERT_TRUE(SettleClient());
    auto seen = collector.Seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].path, "save_file_corrupt/");
    EXPECT_EQ(seen[0].Names(), (Names{"platform", "os", "installer_name", "app_version"}));
    EXPECT_EQ(seen[0].Field("platform"), "A");
    EXPECT_EQ(seen[0].Field("app_version"), "53");
    EXPECT_EQ(ReadSaveFile(), garbage);
}

TEST_F(AnalyticsManagerTest, WithNoAddressNothingIsQueuedAndNoConnectionIsMade) {
    RecordingCollector collector;
    ASSERT_TRUE(collector.Start());
    Establish("");
    EXPECT_FALSE(manager->IsConfigured());
    manager->FirstSceneLoad("Menu.Main");
    manager->Migration(1);
    manager->UserRating(5);
    Advance(300.0);
    EXPECT_TRUE(manager->eventQueue().empty());
    EXPECT_EQ(manager->requestsMade(), 0);
    EXPECT_EQ(collector.count(), 0);
    EXPECT_FALSE(Store().IsRegisteredForAnalytics());
}

// No frame is stepped after Establish, so nothing leaves the queue while the table runs and each
// new event is found at its back. The fields compared are the event's own; user_id and key are
// added only when it is sent.
TEST_F(AnalyticsManagerTest, EveryEventOperationQueuesItsPathAndFieldsInOrder) {
    RecordingCollector collector;
    ASSERT_TRUE(collector.Start());
    Establish(collector.BaseAddress());
    // State that the token events report: the level goes into from_level and the two increments
    // into tokens_used. The calls run later, in table order, so the first token case still sees
    // 12.
    global->SetMinigameTokenUsedFromLevel(12);
    Store().IncrementMinigameTokensUsed();
    Store().IncrementMinigameTokensUsed();
    struct Case {
        std::function<void()> call;
        std::string path;
        engine::http::FormFields fields;
    } cases[] = {
        {[&] { manager->AppStartup(); }, "app_startup/", {{"app_version", "53"}}},
        {[&] { manager->AgreedToTOS(); }, "agree_tos/", {}},
        {[&] { manager->FirstSceneLoad("Menu.Main"); }, "first_scene/", {{"scene", "Menu.Main"}}},
        {[&] { manager->ThemeManagerAccessed(); }, "theme_manager_accessed/", {{"scene", ""}}},
        {[&] { manager->ThemeUnlocked(4, true); },
         "theme_unlocked/",
         {{"scene", ""}, {"theme", "4"}, {"used_iap", "0"}, {"used_coins", "1"}}},
        {[&] { manager->MinigameTokenUsed(6); },
         "minigame_token/",
         {{"tokens_used", "2"},
          {"outcome", "6"},
          {"from_level", "12"},
          {"from_menu", "0"},
          {"from_daily_puzzle", "0"}}},
        {[&] {
             // -1 stands for a token used from the menu and -2 for one from the daily puzzle; in
             // both cases from_level is sent as 0.
             global->SetMinigameTokenUsedFromLevel(-1);
             manager->MinigameTokenUsed(1);
         },
         "minigame_token/",
         {{"tokens_used", "2"},
          {"outcome", "1"},
          {"from_level", "0"},
          {"from_menu", "1"},
          {"from_daily_puzzle", "0"}}},
        {[&] {
             global->SetMinigameTokenUsedFromLevel(-2);
             manager->MinigameTokenUsed(8);
         },
         "minigame_token/",
         {{"tokens_used", "2"},
          {"outcome", "8"},
          {"from_level", "0"},
          {"from_menu", "0"},
          {"from_daily_puzzle", "1"}}},
        {[&] { manager->UserRating(4); }, "user_rating/", {{"rating", "4"}}},
        {[&] { manager->Migration(1); }, "migration/", {{"migration_type", "1"}}},
        {[&] { manager->DailyPuzzleAttempt(8191); }, "puzzle_attempt/", {{"puzzle", "8191"}}},
        {[&] { manager->Showcase(5); }, "showcase/", {{"showcase", "5"}}},
    };
    for (const Case& c : cases) {
        std::size_t before = manager->eventQueue().size();
        c.call();
        ASSERT_EQ(manager->eventQueue().size(), before + 1) << c.path;
        EXPECT_EQ(manager->eventQueue().back().GetPath(), c.path);
        EXPECT_EQ(manager->eventQueue().back().GetData(), c.fields) << c.path;
    }
    // Once-only reports: the theme manager's first opening ever, a puzzle's first attempt.
    std::size_t size = manager->eventQueue().size();
    manager->ThemeManagerAccessed();
    // Once the store has the puzzle down as attempted, a further report for it is dropped.
    Store().SetDailyPuzzleAttempted(8191);
    manager->DailyPuzzleAttempt(8191);
    EXPECT_EQ(manager->eventQueue().size(), size);
}

TEST(AnalyticsForms, PrepStringCutsToCharacters) {
    struct Case {
        std::optional<std::string> text;
        std::size_t max;
        std::string expected;
    } cases[] = {
        {std::nullopt, 126, ""},
        {"", 126, ""},
        {"Linux", 126, "Linux"},
        {std::string(200, 'o'), 126, std::string(126, 'o')},
        {std::string(126, 'o'), 126, std::string(126, 'o')},
        {"\xC3\xA9t\xC3\xA9", 2, "\xC3\xA9t"},
    };
    // The limit counts UTF-8 characters, not bytes: the last case has three characters in five
    // bytes, and a limit of 2 keeps the first three bytes without splitting a character. No text
    // at all gives an empty string.
    for (const Case& c : cases) EXPECT_EQ(AnalyticsManager::PrepString(c.text, c.max), c.expected);
}

TEST(AnalyticsForms, CreateUintFromBytesIsBigEndian) {
    EXPECT_EQ(AnalyticsManager::CreateUintFromBytes(0x12, 0x34, 0x56, 0x78), 0x12345678u);
    EXPECT_EQ(AnalyticsManager::CreateUintFromBytes(0xFF, 0, 0, 1), 0xFF000001u);
}

}  // namespace
}  // namespace analytics::test
