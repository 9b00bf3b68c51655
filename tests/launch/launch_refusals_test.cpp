// What the program refuses before it reads or writes anything: a data folder that is a file or
// in use by another game, and a theme that is not installed. One line on stderr each.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>

#include "app/command_line.h"
#include "engine/platform/data_folder_lock.h"
#include "launch/launcher.h"
#include "tests/engine/platform/temp_folder.h"

namespace app {
namespace {

TEST(LaunchRefusals, EachIsOneLineAndNothingIsWritten) {
    struct Case {
        const char* what;
        std::vector<std::string> args;  // "DATA" stands for the data folder of the case
        std::function<void(const std::filesystem::path&)> prepare;
        int code;
        std::string line;  // "DATA" again
    };
    std::unique_ptr<engine::platform::DataFolderLock> held;
    const Case cases[] = {
        {"--data-dir naming a regular file (bad_alloc at the main menu)",
         {"--headless", "--renderer", "null", "--frames", "2", "--data-dir", "DATA"},
         [](const auto& data) { std::ofstream(data) << "a file"; }, 1,
         "gizmodrome: the data folder DATA is not a folder\n"},
        {"a second game on one data folder",
         {"--headless", "--renderer", "null", "--frames", "2", "--data-dir", "DATA"},
         [&held](const auto& data) { held = engine::platform::DataFolderLock::Acquire(data); }, 1,
         "gizmodrome: the data folder DATA is in use by another Gizmodrome\n"},
        {"--theme beyond the installed themes (reset the stored one to 0)",
         {"--headless", "--renderer", "null", "--frames", "2", "--data-dir", "DATA", "--theme", "99"},
         [](const auto&) {}, 2, "gizmodrome: --theme 99: the installed themes are 0 to "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::test::TempFolder tmp;
        const auto data = tmp.path() / "data";
        c.prepare(data);
        auto args = c.args;
        for (auto& a : args) if (a == "DATA") a = data.string();
        ParseResult parsed = ParseCommandLine(args);
        ASSERT_EQ(parsed.error, "");
        testing::internal::CaptureStderr();
        const int code = launch::Launch(parsed.options, std::chrono::steady_clock::now());
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, c.code);
        std::string line = c.line;
        if (auto at = line.find("DATA"); at != std::string::npos) line.replace(at, 4, data.string());
        EXPECT_EQ(err.substr(0, line.size()), line) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        // Nothing written: no save, no temporary.
        if (std::filesystem::is_directory(data)) {
            EXPECT_TRUE(std::filesystem::is_empty(data));
        }
        held.reset();
    }
}

}  // namespace
}  // namespace app
