#pragma once

#include <optional>

#include "daily/boards/board_event.h"
#include "engine/core/vec.h"

namespace engine {
class Runtime;
}
namespace engine::render {
class Camera;
}

namespace daily {

// What the player did to a board in this frame, read once per frame by the board's view: the
// first finger (or the mouse) in world units through the scene camera, and the keys (arrows
// move the keyboard cursor, Space picks up and puts down, Backspace undoes). Touches that land on
// the level screen's controls are not the board's.
struct BoardInput {
    // A finger went down on the board this frame.
    bool began = false;
    // The finger that is down moved this frame.
    bool moved = false;
    // The finger was lifted (or the touch cancelled) this frame.
    bool ended = false;
    // Where the finger is, world units; none without a finger.
    std::optional<engine::Vec2> world;
    // The arrow pressed this frame as (rows, cols) in screen directions: up is (-1, 0) on a
    // board whose row 0 is the top, so the view turns it into its own row order.
    int up = 0;     // +1 up, -1 down
    int right = 0;  // +1 right, -1 left
    bool space = false;
    // Backspace: the undo button's key.
    bool undo = false;

    static BoardInput Read(const engine::Runtime& runtime, const engine::render::Camera* camera);
};

// The keyboard cursor over a board of rows x cols: starts in the middle, moves one cell per
// arrow and stops at the edges. `rowsGrowUp`: row 0 is the bottom row (the stacker), so the
// up arrow adds a row; on the peg-jump board row 0 is the top.
class BoardCursor {
public:
    BoardCursor(int rows, int cols, bool rowsGrowUp);
    // Applies this frame's arrows; true when the cursor moved (it is shown from the first).
    bool Apply(const BoardInput& input);
    BoardCell cell() const { return cell_; }
    void Set(BoardCell cell) { cell_ = cell; }
    bool shown() const { return shown_; }

private:
    int rows_;
    int cols_;
    bool rowsGrowUp_;
    BoardCell cell_;
    bool shown_ = false;
};

}  // namespace daily
