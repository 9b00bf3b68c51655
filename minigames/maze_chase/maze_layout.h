#pragma once

#include <array>
#include <cstdint>

#include "engine/core/vec.h"

namespace minigames::maze_chase {

// The fixed 16 x 16 maze: what each cell holds, where cells lie in the maze's own frame (cell
// (0, 0) is the top-left one, y grows downwards), and which wall hits make a sound.
struct MazeLayout {
    static constexpr int NORTH = 0, WEST = 1, SOUTH = 2, EAST = 3;
    static constexpr int MAZE_WIDTH = 16, MAZE_HEIGHT = 16;
    static constexpr float MAZE_CELL_WIDTH = 0.15f;
    static constexpr float MAZE_CELL_START_X = -1.125f;
    static constexpr float MAZE_CELL_START_Y = 1.125f;
    static constexpr std::uint8_t OPEN = 0, WALL = 1, COIN = 2, JEWEL = 3;

    // [y][x]: 0 open, 1 wall, 2 coin, 3 jewel.
    static const std::array<std::array<std::uint8_t, 16>, 16> MAZE_CONFIG;
    // [y][x]: for walls, the direction flags (1 << direction) of marble travel whose hits sound.
    static const std::array<std::array<std::uint8_t, 16>, 16> MAZE_SOUND_EFFECT_CONFIG;

    static bool CoordinatesAreValid(int x, int y) { return x >= 0 && x < MAZE_WIDTH && y >= 0 && y < MAZE_HEIGHT; }
    static std::uint8_t At(int x, int y) {
        return CoordinatesAreValid(x, y) ? MAZE_CONFIG[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] : WALL;
    }
    static bool CellIsWhiteSpace(int x, int y) { return CoordinatesAreValid(x, y) && At(x, y) != WALL; }
    static engine::Vec2 GetWorldCoordinates(int x, int y) {
        return {MAZE_CELL_START_X + MAZE_CELL_WIDTH * static_cast<float>(x),
                MAZE_CELL_START_Y - MAZE_CELL_WIDTH * static_cast<float>(y)};
    }
    // A maze-frame position back to its cell (nearest, halves to even).
    static int GetCellX(float x);
    static int GetCellY(float y);
    static bool ShouldCellCollisionSound(int x, int y, int direction);
};

}  // namespace minigames::maze_chase
