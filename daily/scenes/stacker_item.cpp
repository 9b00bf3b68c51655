/*
 * Moves one item's picture towards the cell it was last given, a little each frame, and reports
 * itself at rest when it arrives. The grid view gives the orders through MoveTo and holds back the
 * rules' next settling pass while any item on its table still moves.
 */
#include "daily/scenes/stacker_item.h"

#include <algorithm>
#include <cmath>

#include "daily/scenes/shrink_away.h"
#include "daily/scenes/stacker_grid_view.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"

namespace daily {

namespace {

// Seconds a cleared item stays in the scene while it shrinks away.
constexpr float CLEARED_LIFETIME = 2.0f;

}  // namespace

void StackerItem::MoveTo(BoardCell cell, float delay, bool freeFall) {
    cell_ = cell;
    target_ = StackerGridView::GetCellPosition(cell);
    moveDelay_ = delay;
    freeFall_ = freeFall;
    fallTime_ = 0.0f;
    // Set even when the item is already there; the next update without a delay settles it.
    moving_ = true;
}

void StackerItem::SetDragged(bool dragged) {
    if (selectorSprite) selectorSprite->SetActive(dragged);
    if (spriteRenderer) spriteRenderer->SetSortingOrder(dragged ? ORDER_DRAGGED : ORDER_REST);
}

void StackerItem::ClearItem() {
    SetDragged(false);
    moving_ = false;
    if (shrink) shrink->Play();
    Invoke(CLEARED_LIFETIME, [this] { object().Destroy(); });
}

void StackerItem::Update() {
    if (!moving_) return;
    const float dt = runtime().time().deltaTime();
    if (moveDelay_ > 0.0f) {
        moveDelay_ -= dt;
        // The frame that uses up the delay does not move the item; the fall starts on the next
        // one.
        return;
    }
    engine::Vec3 p = object().transform().position();
    if (freeFall_) {
        fallTime_ += dt;
        // Speeds up evenly: after 0.175 s it falls at half speed, 2.25 units per second.
        const float speed = MAX_FALL_DISTANCE_PER_SECOND *
                            std::min(fallTime_ / SECONDS_TO_REACH_FULL_FALL_SPEED, 1.0f);
        p.x = target_.x;
        // Stops at the target, so a long frame cannot carry the item past its cell.
        p.y = std::max(p.y - speed * dt, target_.y);
    } else {
        // The share is per frame, not per second: a slide of one cell (0.18) settles in nine
        // frames.
        p.x += (target_.x - p.x) * MOVE_LERP_FACTOR;
        p.y += (target_.y - p.y) * MOVE_LERP_FACTOR;
    }
    if (std::abs(p.x - target_.x) <= MOVE_SETTLE_THRESHOLD &&
        std::abs(p.y - target_.y) <= MOVE_SETTLE_THRESHOLD) {
        p.x = target_.x;
        p.y = target_.y;
        moving_ = false;
        if (spriteRenderer) spriteRenderer->SetSortingOrder(ORDER_REST);
        if (freeFall_ && grid) grid->PlayRestSoundEffect();
    }
    object().transform().SetPosition(p);
}

}  // namespace daily
