#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "level/file/level_file.h"
#include "level/file/level_run.h"

namespace engine {
class Runtime;
}

namespace tools {

// What the checker found for one level file.
struct LevelCheck {
    std::string file;
    std::string scene;
    std::string error;  // the file does not parse
    level::LevelRunResult solution;
    level::LevelRunResult empty;
    // Placements of fewer pieces than the goal that were tried, and the first that completed
    // the level (empty when none did, or when the goal was not proved).
    long goalPlacementsTried = 0;
    // Levels with moving parts (spinners, steps) are also solved with Go pressed later, at
    // phases spread over the longest cycle; how many were tried and how many failed.
    int phasesTried = 0;
    int phasesFailed = 0;
    int emptyPhasesCompleted = 0;
    float slowestRunSeconds = 0.0f;
    std::string goalBeatenBy;
    std::vector<std::string> problems;

    bool ok() const { return error.empty() && problems.empty(); }
};

struct CheckOptions {
    bool proveGoal = false;
    // Prints the marbles' positions and the pieces' angles every 0.1 s of the solution run.
    bool trace = false;
};

// A fresh headless runtime with the null renderer and seed 1, as every check runs in.
std::unique_ptr<engine::Runtime> FreshCheckRuntime();

// Runs a level's checks, each in a fresh headless runtime with the null renderer.
LevelCheck CheckLevel(const std::filesystem::path& file, const CheckOptions& options);

// One line per level: stars, run time, simulated steps and wall time of the solution run, and
// the empty machine's result.
std::string FormatCheck(const LevelCheck& check);

}  // namespace tools
