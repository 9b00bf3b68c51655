/*
 * Gathers one frame's touches and keys into a BoardInput, which BoardCursor then uses to step its
 * cell.
 */
#include "daily/scenes/board_input.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "level/screen/piece_touches.h"

namespace daily {

using level::PieceTouches;

BoardInput BoardInput::Read(const engine::Runtime& runtime, const engine::render::Camera* camera) {
    BoardInput in;
    // Only the start of a touch is tested against the controls; moves and ends are reported even
    // over them.
    in.began = PieceTouches::TouchBegan(runtime) && !PieceTouches::PointerOverUIObject(runtime);
    in.moved = PieceTouches::TouchMoved(runtime);
    in.ended = PieceTouches::TouchEnded(runtime);
    engine::Vec2 screen;
    // Without a camera or a touch event this frame, `world` stays empty.
    if (camera && (in.began || in.moved || in.ended) &&
        PieceTouches::GetPointerScreenPosition(runtime, screen)) {
        in.world = camera->ScreenToWorldPoint(screen);
    }
    if (const engine::input::Input* keys = engine::input::Input::Of(runtime)) {
        using engine::input::Key;
        // Opposite arrows pressed in the same frame cancel to 0.
        in.up = (keys->GetKeyDown(Key::Up) ? 1 : 0) - (keys->GetKeyDown(Key::Down) ? 1 : 0);
        in.right = (keys->GetKeyDown(Key::Right) ? 1 : 0) - (keys->GetKeyDown(Key::Left) ? 1 : 0);
        in.space = keys->GetKeyDown(Key::Space);
        in.undo = keys->GetKeyDown(Key::Backspace);
    }
    return in;
}

BoardCursor::BoardCursor(int rows, int cols, bool rowsGrowUp)
    : rows_(rows), cols_(cols), rowsGrowUp_(rowsGrowUp), cell_{rows / 2, cols / 2} {}

bool BoardCursor::Apply(const BoardInput& input) {
    // Any remaining arrow shows the cursor and answers true, even when the clamp holds it at an
    // edge.
    if (input.up == 0 && input.right == 0) return false;
    shown_ = true;
    const int dr = rowsGrowUp_ ? input.up : -input.up;
    cell_.row = std::clamp(cell_.row + dr, 0, rows_ - 1);
    cell_.col = std::clamp(cell_.col + input.right, 0, cols_ - 1);
    return true;
}

}  // namespace daily
