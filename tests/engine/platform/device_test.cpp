/*
 * Checks three helpers of the platform layer against made-up input: the battery reading, the
 * language name for a locale text and the test for addresses that may be opened. The battery cases
 * lay out small text files in a temporary folder and pass its root to ReadBattery, so the
 * machine's own battery plays no part. The other two are plain calls, text in and result out, and
 * share no state with each other.
 */
#include "engine/platform/device.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/engine/platform/temp_folder.h"

namespace engine::test {
namespace {

using platform::BatteryStatus;

// An ofstream does not create folders, so the parent has to exist before the open. The stream is a
// temporary that closes at the end of its statement, so the content is complete before ReadBattery
// looks.
void Write(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text << "\n";
}

struct BatteryCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;  // path below the root, content
    // A fraction of full, so the text 80 is expected as 0.8. -1 means no usable capacity; the
    // status is still read then, as GarbageCapacity shows with Full.
    float level;
    BatteryStatus status;
};

class Battery : public ::testing::TestWithParam<BatteryCase> {};

TEST_P(Battery, ReadsTheFirstBattery) {
    TempFolder root;
    for (const auto& [path, content] : GetParam().files) Write(root.path() / path, content);
    auto reading = platform::ReadBattery(root.path());
    EXPECT_FLOAT_EQ(reading.level, GetParam().level);
    EXPECT_EQ(reading.status, GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(
    Platform, Battery,
    ::testing::Values(
        BatteryCase{"NoSupplies", {}, -1.0f, BatteryStatus::Unknown},
        BatteryCase{"MainsOnly", {{"AC/type", "Mains"}}, -1.0f, BatteryStatus::Unknown},
        BatteryCase{"Charging",
                    {{"AC/type", "Mains"}, {"BAT0/type", "Battery"}, {"BAT0/capacity", "80"},
                     {"BAT0/status", "Charging"}},
                    0.8f, BatteryStatus::Charging},
        BatteryCase{"FullNotCharging",
                    {{"BAT1/type", "Battery"}, {"BAT1/capacity", "10"}, {"BAT1/status", "Not charging"}},
                    0.1f, BatteryStatus::NotCharging},
        BatteryCase{"GarbageCapacity",
                    {{"BAT0/type", "Battery"}, {"BAT0/capacity", "lots"}, {"BAT0/status", "Full"}},
                    -1.0f, BatteryStatus::Full}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Language, FromLocaleTexts) {
    // The region decides between the two Chinese names, while pt needs none. Unlisted and empty
    // texts both give Unknown.
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "German"},         {"en_US", "English"},
        {"zh_CN.UTF-8", "Chinese (Simplified)"}, {"zh_TW", "Chinese (Traditional)"},
        {"nb_NO", "Norwegian"},            {"sr_RS@latin", "Serbo-Croatian"},
        {"pt", "Portuguese"},              {"xx_YY", "Unknown"},
        {"", "Unknown"}};
    for (const auto& [locale, expected] : cases) {
        EXPECT_EQ(platform::LanguageFromLocale(locale), expected) << locale;
    }
}

TEST(Urls, OnlyWebAndMailAddressesOpen) {
    EXPECT_TRUE(platform::IsOpenableUrl("https://example.org/links/gizmodrome-feedback/"));
    EXPECT_TRUE(platform::IsOpenableUrl("mailto:support@example.org"));
    EXPECT_FALSE(platform::IsOpenableUrl("file:///etc/passwd"));
    EXPECT_FALSE(platform::IsOpenableUrl("--help"));
    // A line break is enough to refuse an address that otherwise starts like an accepted one.
    EXPECT_FALSE(platform::IsOpenableUrl("https://example.org/\nrm -rf"));
    EXPECT_FALSE(platform::IsOpenableUrl(""));
}

}  // namespace
}  // namespace engine::test
