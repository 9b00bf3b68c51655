#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What the game was started with. Every option is listed by --help.
struct CommandLine {
    bool headless = false;
    bool help = false;
    std::string scene;           // start scene; empty means the game's own first scene
    long frames = -1;            // stop after this many frames; negative runs until quit
    std::uint64_t seed = 1;      // the one random source
    std::string dataDir;         // empty means the user's data folder
    std::string inputFile;       // scripted touches and keys (JSON) for headless runs
    std::string screenshot;      // write the last frame as PNG here
    int theme = -1;              // switch to this theme at start; negative keeps the saved one
    int dailyPuzzle = -1;        // the daily puzzle index a daily board scene plays; negative: none
    int width = 720;             // headless frame size in pixels
    int height = 1280;
    std::string renderer;        // "sdl" or "null"; empty picks sdl
    bool verbose = false;        // one line naming the data, cache and config folders
    bool printScene = false;     // print the scene active at the end (for scripts)
};

struct ParseResult {
    CommandLine options;
    std::string error;  // empty when the arguments were understood
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
// The options, then `controls` (the controls as bound, ControlBindings::Describe).
std::string HelpText(const std::string& program, const std::string& controls = {});

}  // namespace app
