/*
 * Shows one kind of piece in the inventory bar and lets a drag pull a piece out of it. Update
 * polls the inventory and the level's rules each frame and redraws only on a difference, so other
 * code need not notify the slot. The first drag event creates the piece and hands it to the level
 * screen's selector, which does the moving; this class just forwards later events and the release.
 */
#include "level/screen/inventory_item.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "level/parts/level_sounds.h"
#include "level/rules/level_state.h"
#include "level/screen/selector.h"
#include "level/parts/track_component.h"

namespace level {

namespace {

// Pieces cannot be taken while the machine runs, once the level is complete, or while the
// solution is being watched again.
bool PlacingBlocked(const LevelState& state) {
    return state.IsCurrentlyRunning() || state.IsLevelComplete() || state.IsWatchingAgain();
}

}  // namespace

void InventoryItem::Start() {
    image_ = GetComponent<engine::ui::Image>();
    // Set before SetCount, which reads it to choose the alpha.
    canDrag_ = true;
    dragging_ = false;
    SetCount();
    newLocalScale_ = {1.0f, 1.0f, 1.0f};
    // A kind the level does not offer keeps its slot hidden for the whole visit.
    if (count_ == 0 && parentObject) parentObject->SetActive(false);
}

void InventoryItem::SetCount() {
    LevelState* state = LevelState::Of(runtime());
    count_ = state ? state->GetInventory().GetInventoryCount(trackComponentInventoryName) : 0;
    // Both conditions are needed for full alpha: three pieces left while the machine runs still
    // draws at 0.2.
    float alpha = count_ > 0 && canDrag_ ? ALPHA_ENABLED : ALPHA_DISABLED;
    engine::render::Color color(1.0f, 1.0f, 1.0f, alpha);
    if (countText) {
        countText->SetText("x " + std::to_string(count_));
        countText->SetColor(color);
    }
    if (image_) image_->SetColor(color);
}

void InventoryItem::Update() {
    LevelState* state = LevelState::Of(runtime());
    if (!state) return;
    // Compared with the count last drawn, so a change made anywhere in the inventory shows up
    // here.
    bool redraw = state->GetInventory().GetInventoryCount(trackComponentInventoryName) != count_;
    bool allowed = !PlacingBlocked(*state);
    if (allowed != canDrag_) {
        canDrag_ = allowed;
        redraw = true;
    }
    if (redraw) SetCount();
}

void InventoryItem::LateUpdate() {
    LevelState* state = LevelState::Of(runtime());
    // When pieces cannot be taken or pulsing is off, the slot takes the inverse of its frame's
    // scale: a frame at 1.25 gives 0.8, and the product stays 1. A zero frame scale falls back to
    // 1 to avoid dividing by zero.
    bool still = !state || PlacingBlocked(*state) || !state->IsPulsingAllowed() || count_ == 0;
    if (still && parentObject) {
        engine::Vec3 frame = parentObject->transform().localScale();
        newLocalScale_ = {frame.x != 0.0f ? 1.0f / frame.x : 1.0f,
                          frame.y != 0.0f ? 1.0f / frame.y : 1.0f, 1.0f};
    } else {
        newLocalScale_ = {1.0f, 1.0f, 1.0f};
    }
    // If the slot is its own frame, writing the scale here would overwrite the pulse itself.
    if (parentObject != &object()) transform().SetLocalScale(newLocalScale_);
}

void InventoryItem::HandleDrag(bool firstEvent) {
    // Moves are ignored once taking pieces is blocked, even in mid-drag. OnEndDrag does not test
    // this flag, so the selector's drag is still closed on release.
    if (!canDrag_) return;
    LevelState* state = LevelState::Of(runtime());
    if (!state) return;
    Selector* selector = state->GetLevelScreen().selector;
    // Only the first event may create a piece. If that fails, dragging_ stays false and the rest
    // of the gesture does nothing, even if a piece becomes available meanwhile.
    if (firstEvent && state->GetInventory().GetInventoryCount(trackComponentInventoryName) >= 1) {
        engine::Vec2 finger;
        if (!PointerWorldPosition(runtime(), finger)) return;
        TrackComponent* piece = state->CreatePiece(trackComponentInventoryName, finger);
        if (!piece) return;
        dragging_ = true;
        // The piece must be selected before Drag is called below, which also runs for this first
        // event so that the selector takes over at once.
        if (selector) selector->SelectObject(piece);
        PlaySoundEffect("componentPickup", 1.0f, RandomPitch(runtime()),
                        state->GetStereoPan(piece->transform()));
    }
    if (dragging_ && selector) selector->Drag();
}

void InventoryItem::OnBeginDrag(engine::ui::PointerEventData&) {
    HandleDrag(true);
}
void InventoryItem::OnDrag(engine::ui::PointerEventData&) {
    HandleDrag(false);
}

void InventoryItem::OnEndDrag(engine::ui::PointerEventData&) {
    // A gesture that never produced a piece must not stop a drag the selector may have from
    // elsewhere.
    if (!dragging_) return;
    LevelState* state = LevelState::Of(runtime());
    if (state && state->GetLevelScreen().selector) state->GetLevelScreen().selector->StopDrag();
    dragging_ = false;
}

}  // namespace level
