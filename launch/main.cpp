// The game's program: reads the command line, installs the engine's services for a window or
// a headless run, registers every scene and runs the frame loop.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/constants.h"
#include "app/controls/control_bindings.h"
#include "engine/platform/storage.h"
#include "launch/launcher.h"

int main(int argc, char** argv) {
    auto programStart = std::chrono::steady_clock::now();
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::ParseCommandLine(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "gizmodrome: %s\n%s", parsed.error.c_str(),
                     "Try 'gizmodrome --help'.\n");
        return 2;
    }
    if (parsed.options.help) {
        auto controls = app::ControlBindings::Load(
            engine::platform::Storage::DefaultConfigFolder(app::Constants::FOLDER_NAME));
        std::fputs(app::HelpText("gizmodrome", controls.Describe()).c_str(), stdout);
        return 0;
    }
    return launch::Launch(parsed.options, programStart);
}
