#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/vec.h"
#include "level/rules/level_config.h"

namespace level {

// What a level file may ask for. The caps keep a frame and the level checker bounded (tens of
// marbles and hundreds of parts cost milliseconds a step; 50,000 planks or thousands of marbles
// cost minutes), the ranges keep Box2D's numbers usable and every periodic part's loop short.
struct LevelLimits {
    static constexpr double COORDINATE = 50.0;  // world units either way (the screen shows ~5)
    static constexpr double DEGREES = 360.0;
    static constexpr double MIN_PERIOD = 0.1;   // seconds per cycle or rotation
    static constexpr double MAX_PERIOD = 600.0;
    static constexpr double MIN_FRAME_MOVEMENT = 1e-4;
    static constexpr double MIN_SIZE = 0.1;
    static constexpr double MIN_RUN_SECONDS = 0.1;
    static constexpr double MAX_RUN_SECONDS = 300.0;
    static constexpr int MAX_PARTS = 500;
    static constexpr int MAX_MARBLES = 100;
    static constexpr int MAX_ATTACHMENTS = 100;
    static constexpr int MAX_PIECES = 100;  // of each kind in the inventory
    static constexpr int MAX_CYCLES = 100;
};

// One machine part of a level file. Which fields matter depends on the type:
//   "Plank"            from, to (a wall when mostly upright)
//   "Peg"              x, y
//   "Cup"              x, y, color
//   "Ball"             x, y, color
//   "Button"           x, y, rotation, color
//   "Platform"         x, y, color, totalMovementX, frameMovementX, moveRight
//   "Trap"             x, y, rotation, opensLeft
//   "Step"             x, y, startUpwards, height, secondsPerCycle
//   "Plus"             x, y, spinClockwise, secondsPerRotation
//   "Jewel", "Coin"    x, y
//   "SpawnBall"        x, y, color (the first marble's), count, secondsPerBall, alternate:
//                      a hopper that drops `count` marbles in every run, the first
//                      `secondsPerBall` after Go; of `color`, or alternating with the other
//   "Switch.TwoSided", "Switch.OneSided", "Redirector"
//                      x, y, pointedLeft: a piece built into the machine (the player cannot
//                      pick it up)
struct PartSpec {
    std::string type;
    engine::Vec2 position;
    engine::Vec2 from, to;
    float rotation = 0.0f;
    std::string color = "Yellow";
    bool pointedLeft = false;
    bool opensLeft = true;
    bool moveRight = true;
    float totalMovementX = 0.5f;
    float frameMovementX = 0.01f;
    bool startUpwards = true;
    float height = 0.1f;
    float secondsPerCycle = 2.0f;
    bool spinClockwise = true;
    float secondsPerRotation = 4.0f;
    int count = 1;
    float secondsPerBall = 1.0f;
    bool alternate = false;
};

// A piece of the stored solution: its kind on the attachment point of that index, turned
// `cycles` times from its first start position.
struct SolutionPiece {
    int attachment = 0;
    std::string piece;
    int cycles = 0;
};

// A puzzle level as stored in content/levels/<scene name>.json: the level's configured values,
// its machine parts, its attachment points (in sibling order: the index of a point is its
// place in the list) and the solution the level checker proves.
struct LevelFile : LevelConfig {
    // Level files keep room for the bottom bar unless they say otherwise.
    LevelFile() { createBottomNavBarSpace = true; }

    std::string scene;  // "Level.001"
    int levelNum = 0;   // 1..90
    std::string title;  // shown in the header
    std::string idea;   // the one idea of the level, in the designer's words
    // Centre and size (world units) of the area that is always shown.
    engine::Vec2 minimumAreaCenter;
    engine::Vec2 minimumAreaSize{2.8f, 4.4f};
    std::vector<PartSpec> parts;
    std::vector<engine::Vec2> attachments;
    std::vector<SolutionPiece> solution;

    int JewelCount() const;
    int InventoryCount() const {
        return initialTwoSidedSwitchCount + initialOneSidedSwitchCount + initialRedirectorCount;
    }
};

// Parses a level file; nothing and a reason (the field and what is wrong) on any error: bad
// JSON, a missing or mistyped field, a number out of LevelLimits' ranges, not finite or (for a
// count) not whole, too many parts, marbles or attachment points, a scene name other than the
// catalogue's for the level's number, an unknown part type, a solution that names a missing
// attachment point, uses a point twice or needs more pieces of a kind than the inventory has.
std::optional<LevelFile> ParseLevelFile(std::string_view json, std::string* error = nullptr);
std::optional<LevelFile> LoadLevelFile(const std::filesystem::path& file,
                                       std::string* error = nullptr);
// The level files of a folder (*.json), in name order.
std::vector<std::filesystem::path> ListLevelFiles(const std::filesystem::path& folder);

}  // namespace level
