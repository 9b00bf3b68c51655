#pragma once

#include "daily/boards/board_event.h"
#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace engine::render {
class SpriteRenderer;
}

namespace daily {

class ShrinkAway;
class StackerGridView;

// One item on the stacker grid as the player sees it: its picture, the selector ring while it
// is dragged, and its motion. An item falls into its cell (waiting out a delay, speeding up to
// full fall speed), or slides there in a swap (a share of the remaining way every frame), and
// snaps when it is close; after a fall it asks the grid for the landing sound. The rules of
// the grid say where items go; the item only gets there.
class StackerItem : public engine::Component {
public:
    static constexpr float MOVE_LERP_FACTOR = 0.3f;
    static constexpr float MOVE_SETTLE_THRESHOLD = 0.01f;
    static constexpr float SECONDS_TO_REACH_FULL_FALL_SPEED = 0.35f;
    static constexpr float MAX_FALL_DISTANCE_PER_SECOND = 4.5f;
    static constexpr int ORDER_REST = 5;
    static constexpr int ORDER_DRAGGED = 10;

    StackerGridView* grid = nullptr;
    engine::render::SpriteRenderer* spriteRenderer = nullptr;
    engine::Object* selectorSprite = nullptr;
    ShrinkAway* shrink = nullptr;
    int itemId = -1;

    // Sets the cell and starts moving there after `delay` seconds: a free fall, or a swap move.
    void MoveTo(BoardCell cell, float delay, bool freeFall);
    bool IsMoving() const { return moving_; }
    BoardCell Cell() const { return cell_; }
    void SetDragged(bool dragged);
    // Taken off the board: it stops answering touches, shrinks away and is gone 2 s later.
    void ClearItem();

protected:
    void Update() override;

private:
    BoardCell cell_;
    engine::Vec2 target_;
    bool moving_ = false;
    bool freeFall_ = false;
    float moveDelay_ = 0.0f;
    float fallTime_ = 0.0f;
};

}  // namespace daily
