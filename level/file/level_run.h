#pragma once

#include <functional>
#include <string>
#include <vector>

#include "level/file/level_file.h"

namespace engine {
class Runtime;
}

namespace level {

class LevelState;

// A headless run of one level, as the level checker and tests make it: the scene is built
// without a screen (and without the application object unless the runtime already has one),
// optionally the stored solution is placed, Go is pressed, and frames are stepped until the
// level completes or the run ends.
struct LevelRunOptions {
    bool placeSolution = true;
    // Build the level screen too (screenshots).
    bool withScreen = false;
    // Pieces to place instead of the stored solution (the goal prover tries placements).
    const std::vector<SolutionPiece>* pieces = nullptr;
    // Frames to wait before pressing Go: spinners and steps move from the scene's start, so
    // a fair level completes whenever the player presses Go.
    int goDelayFrames = 0;
    // Called after every frame of the run with the level state (traces, screenshots).
    std::function<void(engine::Runtime&, LevelState&)> onFrame;
};

struct LevelRunResult {
    bool completed = false;
    int stars = 0;
    // Seconds from Go to the delivery that completed the level (or to the end of the run).
    float runSeconds = 0.0f;
    // Physics steps from Go to that moment.
    long steps = 0;
    int piecesPlaced = 0;
    int yellowCollected = 0;
    int redCollected = 0;
    int jewelsCollected = 0;
    // Wall-clock seconds of the whole run, set-up included.
    double wallSeconds = 0.0;
};

// Runs the level in the given runtime (which should be fresh and headless). The runtime keeps
// the scene afterwards, so callers can look at it.
LevelRunResult RunLevel(engine::Runtime& runtime, const LevelFile& file,
                        const LevelRunOptions& options = {});

}  // namespace level
