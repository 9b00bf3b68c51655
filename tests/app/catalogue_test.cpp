/*
 * Checks the lookup tables and small conversions the app builds on: level numbers to scene names
 * and display names, number formatting, range mapping, language codes and the reading of settings.
 * The cases are mostly tables of input and expected output, with values chosen on both sides of a
 * limit. They need no runtime or save file, so a failure points straight at the function under
 * test.
 */
#include <gtest/gtest.h>

#include "app/scene_catalogue.h"
#include "app/settings.h"
#include "app/utilities.h"

namespace app {
namespace {

TEST(SceneCatalogue, LevelsAndMinigamesMapBothWays) {
    SceneCatalogue catalogue;
    // Three groups of thirty share one run of numbers, and the table holds the first and last of
    // each. Level 31 is number 31 - 30 = 1 of the second group, hence "TwoCup.001".
    const std::pair<int, const char*> levels[] = {
        {1, "Level.001"}, {30, "Level.030"}, {31, "TwoCup.001"}, {60, "TwoCup.030"},
        {61, "JewelCollect.001"}, {90, "JewelCollect.030"}};
    for (const auto& [num, name] : levels) {
        EXPECT_EQ(catalogue.GetLevelNameFromLevelNum(num), name);
        EXPECT_EQ(catalogue.GetLevelNumFromLevelName(name), num);
    }
    EXPECT_EQ(catalogue.GetLevelNameFromLevelNum(0), std::nullopt);
    EXPECT_EQ(catalogue.GetLevelNameFromLevelNum(91), std::nullopt);
    // Zero is the answer for a name that is no level, which works because levels start at 1.
    // "Level.031" is refused although 31 is a level number: that level's name is "TwoCup.001".
    for (const char* notLevel : {"Menu.Main", "MiniGame.001", "DailyPuzzle.001", "Level.031", ""}) {
        EXPECT_EQ(catalogue.GetLevelNumFromLevelName(notLevel), 0) << notLevel;
    }
    EXPECT_EQ(catalogue.GetMiniGameNameFromMiniGameNum(8), "MiniGame.008");
    EXPECT_EQ(catalogue.levelNumToLevelName().size(), 90u);
}

// One way of naming a level to the player, everywhere: its group and its number in the group.
TEST(SceneCatalogue, LevelsAreNamedByGroupAndNumberInTheGroup) {
    // The number shown restarts in each group, so 34 reads as 34 - 30 = 4 of "Two Cups". Numbers
    // outside 1 to 90 give an empty text.
    const std::pair<int, const char*> names[] = {
        {1, "One Cup: 1"},     {30, "One Cup: 30"},       {31, "Two Cups: 1"}, {34, "Two Cups: 4"},
        {60, "Two Cups: 30"},  {61, "Jewel Collect: 1"},  {90, "Jewel Collect: 30"},
        {0, ""},               {91, ""}};
    for (const auto& [num, name] : names) EXPECT_EQ(SceneCatalogue::LevelDisplayName(num), name) << num;
}

TEST(Utilities, FormatNumberGroupsThousands) {
    // The negative cases check that the sign is kept out of the grouping. INT64_MIN is the hard
    // one, as its magnitude does not fit in a signed 64-bit integer.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {-1000, "-1,000"},
        {4294967295LL, "4,294,967,295"}, {INT64_MIN, "-9,223,372,036,854,775,808"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(Utilities::FormatNumber(value), text);
}

TEST(Utilities, MapFloatClampsThenMaps) {
    EXPECT_FLOAT_EQ(Utilities::MapFloat(5, 0, 10, 100, 200), 150);
    EXPECT_FLOAT_EQ(Utilities::MapFloat(-5, 0, 10, 100, 200), 100);
    EXPECT_FLOAT_EQ(Utilities::MapFloat(50, 0, 10, 100, 200), 200);
    // The target range may run downwards: 2.5 is a quarter of the way, so 1 + 0.25 * (-1 - 1) =
    // 0.5.
    EXPECT_FLOAT_EQ(Utilities::MapFloat(2.5f, 0, 10, 1, -1), 0.5f);
}

TEST(Utilities, LanguageCodes) {
    EXPECT_EQ(Utilities::LanguageCode("German"), "de");
    EXPECT_EQ(Utilities::LanguageCode("Chinese (Traditional)"), "zh");
    EXPECT_EQ(Utilities::LanguageCode("Serbo-Croatian"), "sh");
    EXPECT_EQ(Utilities::LanguageCode("Unknown"), "??");
    EXPECT_EQ(Utilities::LanguageCode("Klingon"), "??");
}

TEST(Settings, FileOverDefaultsKeepsOnlySafeAddresses) {
    // Text that does not parse yields the defaults, here an empty address, and not an error.
    EXPECT_EQ(Settings::FromJsonText("not json").webBaseAddress, "");
    // One entry per rule: a trailing slash is dropped, an address with a script scheme and a
    // number in place of text both become empty, and an unknown key is ignored without spoiling
    // the others.
    Settings s = Settings::FromJsonText(R"json({
        "webBaseAddress": "https://example.org/",
        "storeListingAddress": "javascript:alert(1)",
        "analyticsServiceAddress": 42,
        "dailyPuzzleServiceAddress": "http://127.0.0.1:8080",
        "supportEmail": "help@example.org",
        "unknown": true})json");
    EXPECT_EQ(s.webBaseAddress, "https://example.org");
    EXPECT_EQ(s.storeListingAddress, "");
    EXPECT_EQ(s.analyticsServiceAddress, "");
    EXPECT_EQ(s.dailyPuzzleServiceAddress, "http://127.0.0.1:8080");
    EXPECT_EQ(s.supportEmail, "help@example.org");
}

}  // namespace
}  // namespace app
