/*
 * Holds the maze's tables and converts positions in its frame back to table cells. Scene setup and
 * path finding read the cell table, while the marble's collisions read the sound table. Both are
 * indexed row first and must stay aligned, since a sound entry describes the wall at the same
 * place.
 */
#include "minigames/maze_chase/maze_layout.h"

#include <cmath>

namespace minigames::maze_chase {

using Rows = std::array<std::array<std::uint8_t, 16>, 16>;

// The first row is the top of the maze, and the row index comes first: MAZE_CONFIG[0][1] is the
// wall right of the top-left jewel. Changing a cell also changes the missile's routes and the coin
// count.
const Rows MazeLayout::MAZE_CONFIG = {{
    {3, 1, 3, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 3},
    {0, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1},
    {0, 1, 2, 0, 0, 0, 2, 1, 1, 2, 0, 0, 0, 2, 1, 3},
    {0, 1, 0, 1, 1, 1, 0, 1, 1, 0, 1, 1, 1, 0, 1, 0},
    {0, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 2, 1, 0, 0, 0},
    {2, 1, 0, 1, 0, 1, 1, 1, 0, 1, 1, 0, 1, 0, 1, 2},
    {0, 1, 2, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 2, 1, 0},
    {0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1, 0},
    {0, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0},
    {0, 1, 2, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 2, 1, 0},
    {2, 1, 0, 1, 0, 1, 1, 0, 1, 1, 1, 0, 1, 0, 1, 2},
    {0, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 2, 1, 0, 0, 0},
    {0, 1, 0, 1, 1, 1, 0, 1, 1, 0, 1, 1, 1, 0, 1, 0},
    {3, 1, 2, 0, 0, 0, 2, 1, 1, 2, 0, 0, 0, 2, 1, 0},
    {1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 0},
    {3, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 3, 1, 3},
}};

// North adds 1, west 2, south 4 and east 8. The 0xA at x 3, y 4 is 2 + 8, so that wall sounds for
// marbles travelling west or east.
const Rows MazeLayout::MAZE_SOUND_EFFECT_CONFIG = {{
    {0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 0, 1},
    {0, 2, 0, 0, 0, 0, 0, 8, 2, 0, 0, 0, 0, 0, 8, 0},
    {0, 0, 0, 0, 5, 0, 0, 0, 1, 0, 0, 5, 0, 0, 0, 0},
    {0, 0, 0, 0xA, 0, 0, 0, 0, 0, 0, 0, 0, 0xA, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 5, 1, 0, 5, 0, 0, 0, 0, 0, 0},
    {0, 2, 0, 0, 0, 0xA, 0, 0, 0, 0, 0xA, 0, 0, 0, 8, 0},
    {0, 0, 4, 2, 0, 0, 0, 0, 0, 0, 8, 0, 0, 4, 0, 0},
    {0, 0, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 8, 1, 0, 0},
    {0, 2, 0, 0, 0, 0xA, 0, 0, 0, 0, 0xA, 0, 0, 0, 8, 0},
    {0, 0, 0, 0, 0, 0, 5, 0, 4, 5, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0xA, 0, 0, 0, 0, 0, 0, 0, 0, 0xA, 0, 0, 0},
    {0, 0, 0, 0, 5, 0, 0, 4, 0, 0, 0, 5, 0, 0, 0, 0},
    {0, 2, 0, 0, 0, 0, 0, 8, 2, 0, 0, 0, 0, 0, 8, 0},
    {4, 0, 4, 0, 0, 0, 4, 0, 0, 4, 0, 0, 0, 4, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 0},
}};

// Undoes GetWorldCoordinates for x: 0.08 gives 1.205 / 0.15, about 8.03, hence column 8. The
// result is not clamped, so positions outside the maze can give invalid columns.
int MazeLayout::GetCellX(float x) {
    return static_cast<int>(std::nearbyint((x - MAZE_CELL_START_X) / MAZE_CELL_WIDTH));
}

// The start value is added because the bottom row's centre lies at -1.125. For y = -0.825 the
// quotient is 2, which gives row 13.
int MazeLayout::GetCellY(float y) {
    // Cell rows count down from the top: y = 15 - round((py + 1.125) / 0.15).
    return MAZE_HEIGHT - 1 - static_cast<int>(std::nearbyint((y + MAZE_CELL_START_Y) / MAZE_CELL_WIDTH));
}

bool MazeLayout::ShouldCellCollisionSound(int x, int y, int direction) {
    // The checks come before the lookup and the shift, so a bad cell or direction is silent.
    if (!CoordinatesAreValid(x, y) || direction < 0 || direction > 3) return false;
    return (MAZE_SOUND_EFFECT_CONFIG[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] & (1 << direction)) != 0;
}

}  // namespace minigames::maze_chase
