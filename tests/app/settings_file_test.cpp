// The settings file as it lies on disk: read when it is a plain file of a sane size, else the
// defaults hold and the log says why.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "app/settings.h"
#include "engine/platform/bounded_file.h"
#include "tests/engine/platform/temp_folder.h"

namespace app {
namespace {

TEST(SettingsFile, OnlyAPlainFileOfBoundedSizeIsRead) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        const char* webBaseAddress;
        const char* logged;
    };
    // The same valid text goes into the plain file and the oversized one, so only the size can
    // explain why the second is refused.
    const std::string sound = R"({"webBaseAddress": "https://example.org"})";
    // The oversized case adds as many spaces as the cap allows bytes, so the text in front pushes
    // it over. An absent file also gives the defaults, but silently, as it is no error.
    const Case cases[] = {
        {"a plain file", [&](const auto& p) { std::ofstream(p) << sound; }, "https://example.org", ""},
        {"linked to /dev/zero (read until OOM)", [](const auto& p) { std::filesystem::create_symlink("/dev/zero", p); },
         "", "not a regular file"},
        {"a folder", [](const auto& p) { std::filesystem::create_directory(p); }, "", "not a regular file"},
        {"a file beyond the cap",
         [&](const auto& p) { std::ofstream(p) << sound << std::string(engine::platform::FileCaps::SETTINGS, ' '); },
         "", "larger than the 262144 bytes allowed"},
        {"no file", [](const auto&) {}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so a link or directory made by one case is not in the way of
        // the next.
        engine::test::TempFolder config;
        c.make(config.path() / Settings::FILE_NAME);
        testing::internal::CaptureStderr();
        const Settings settings = Settings::Load(config.path());
        // Capturing ends before the checks, so the log holds what Load wrote and no test output.
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(settings.webBaseAddress, c.webBaseAddress);
        // An empty expectation means that nothing at all may be logged, not that any text will do.
        if (*c.logged) {
            EXPECT_NE(log.find(std::string("gizmodrome: settings ignored: ") + (config.path() / Settings::FILE_NAME).string() +
                               ": " + c.logged),
                      std::string::npos)
                << log;
        } else {
            EXPECT_EQ(log, "");
        }
    }
}

}  // namespace
}  // namespace app
