/*
 * Lets the keyboard take, move and place pieces. A slot's key press runs Take, which creates or
 * finds a piece and hands it to Carry; from the next frame Update turns key presses into moves
 * until PutDown or PutBack finishes through EndCarry. The weak reference says which piece is
 * carried, and carriedSince_ says that a carry is open, so the two disagreeing tells Update that
 * the piece has vanished.
 */
#include "level/screen/piece_keys.h"

#include <string>
#include <vector>

#include "app/global_state.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/focus/focus_navigator.h"
#include "engine/ui/focus/key_focus_off.h"
#include "engine/ui/focus/key_only_button.h"
#include "level/parts/attachment.h"
#include "level/parts/level_sounds.h"
#include "level/parts/track_component.h"
#include "level/rules/level_state.h"
#include "level/screen/inventory_item.h"
#include "level/screen/level_ui.h"
#include "level/screen/selector.h"

namespace level {

using engine::input::Key;
using engine::ui::FocusNavigator;

namespace {

// Gathered afresh at every take and arrow press, because each move changes which points are
// occupied.
std::vector<Attachment*> FreePoints(engine::World& world) {
    std::vector<Attachment*> out;
    for (Attachment* a : world.FindObjectsOfType<Attachment>()) {
        if (!a->IsOcccupied()) out.push_back(a);
    }
    return out;
}

void AnswerBack(bool answer) {
    if (app::GlobalState::instance) app::GlobalState::instance->EnableRespondingToAndroidBackButton(answer);
}

// Checked at the take and again on each frame of the carry, so a run that starts meanwhile ends
// the carry.
bool PlacingAllowed(const LevelState& s) {
    return !s.IsCurrentlyRunning() && !s.IsLevelComplete() && !s.IsWatchingAgain();
}

}  // namespace

void PieceKeys::Start() {
    if (!screen) return;
    for (InventoryItem* slot : screen->inventorySlots) {
        auto* key = slot->object().AddComponent<engine::ui::KeyOnlyButton>();
        // The handler gets its own copy of the name, so a later change to the slot's name would
        // not reach it.
        std::string kind = slot->trackComponentInventoryName;
        key->onClick.AddListener([this, kind] { Take(kind); });
    }
}

bool PieceKeys::Take(const std::string& inventoryName) {
    LevelState* state = LevelState::Of(runtime());
    // Refusing while a piece is carried keeps it to one carry at a time.
    if (!state || !screen || carried() || !PlacingAllowed(*state)) return false;
    TrackComponent* piece = nullptr;
    if (state->GetInventory().GetInventoryCount(inventoryName) >= 1) {
        std::vector<Attachment*> free = FreePoints(world());
        // Tested before CreatePiece, so no piece is made that has nowhere to go.
        if (free.empty()) return false;
        // The lowest free point (then the leftmost): the nearest to the inventory below the board.
        Attachment* start = free.front();
        for (Attachment* a : free) {
            engine::Vec2 p = a->transform().position().xy(), q = start->transform().position().xy();
            // Heights within 0.01 count as one row, where the smaller x wins. With the best so far
            // at (2, 1.000), a point at (1, 1.005) takes over although it is slightly higher.
            if (p.y < q.y - 0.01f || (p.y <= q.y + 0.01f && p.x < q.x)) start = a;
        }
        piece = state->CreatePiece(inventoryName, start->transform().position().xy());
        if (!piece) return false;
        // Carry comes first because MoveTo acts on carried(), which is null until Carry has set
        // it.
        Carry(*piece, *state);
        MoveTo(*start);
    } else {
        // All of that kind are placed: the slot picks up the first of them again, to move it on
        // or put it back.
        for (TrackComponent* placed : world().FindObjectsOfType<TrackComponent>()) {
            if (placed->GetInventoryName() == inventoryName && placed->IsBoundToAttachment()) {
                piece = placed;
                break;
            }
        }
        if (!piece) return false;
        // No MoveTo here: the piece is already bound to a point and starts from there.
        Carry(*piece, *state);
    }
    return true;
}

void PieceKeys::Carry(TrackComponent& piece, LevelState& state) {
    carried_ = piece.Ref<TrackComponent>();
    carriedSince_ = runtime().time().frameCount();
    if (screen->selector) screen->selector->SelectObject(&piece);
    PlaySoundEffect("componentPickup", 1.0f, RandomPitch(runtime()),
                    state.GetStereoPan(piece.transform()));
    // Made on the first carry and kept; later carries only switch it on and off.
    if (!keysBusy_) {
        keysBusy_ = world().CreateObject("Piece Keys");
        keysBusy_->AddComponent<engine::ui::KeyFocusOff>();
    }
    keysBusy_->SetActive(true);
    AnswerBack(false);
    // Cancels a restore still pending from a carry that has just ended; otherwise the next Update
    // would switch the back key on in the middle of this one.
    restoreBackIn_ = 0;
}

void PieceKeys::MoveTo(Attachment& point) {
    TrackComponent* piece = carried();
    if (!piece) return;
    piece->BindToAttachment(&point);
    piece->transform().SetPosition(point.transform().position());
    piece->SetCurrentPositionAsStartPosition();
    if (screen->selector) screen->selector->MoveMarker();
}

void PieceKeys::Update() {
    // Counted down before anything else, so a restore requested later in this same Update waits
    // for the next frame.
    if (restoreBackIn_ > 0 && --restoreBackIn_ == 0) AnswerBack(true);
    TrackComponent* piece = carried();
    if (!piece) {
        if (carriedSince_ >= 0) EndCarry();  // taken away by something else
        return;
    }
    const engine::input::Input* in = engine::input::Input::Of(runtime());
    // The press that took the piece is still down in that frame and would put it straight down
    // again.
    if (!in || runtime().time().frameCount() == carriedSince_) return;
    LevelState* state = LevelState::Of(runtime());
    if (in->touchCount() > 0 || !state || !PlacingAllowed(*state)) {
        PutDown();
        return;
    }
    if (in->GetKeyDown(Key::Return) || in->GetKeyDown(Key::Space)) {
        PutDown();
        return;
    }
    if (in->backPressed() || in->GetKeyDown(Key::Backspace) || in->GetKeyDown(Key::Delete)) {
        // The piece may be destroyed in here, so nothing after this may use the pointer; hence the
        // return.
        PutBack();
        return;
    }
    static constexpr std::pair<Key, FocusNavigator::Direction> ARROWS[] = {
        {Key::Up, FocusNavigator::Direction::Up},
        {Key::Down, FocusNavigator::Direction::Down},
        {Key::Left, FocusNavigator::Direction::Left},
        {Key::Right, FocusNavigator::Direction::Right},
    };
    // Two arrows pressed in one frame both count, the second starting from where the first left
    // the piece.
    for (auto [key, direction] : ARROWS) {
        if (!in->GetKeyDown(key)) continue;
        std::vector<Attachment*> free = FreePoints(world());
        std::vector<engine::Vec2> points;
        // Same order as the free list, so the index found leads back to its point; a negative
        // index leaves the piece where it is.
        for (Attachment* a : free) points.push_back(a->transform().position().xy());
        int next = FocusNavigator::NearestIndex(points, piece->transform().position().xy(), direction);
        if (next >= 0) MoveTo(*free[static_cast<std::size_t>(next)]);
    }
}

void PieceKeys::PutDown() {
    // The screen needs no check of its own, as Take starts no carry without one.
    if (carried() && screen->selector) screen->selector->StopDrag();
    EndCarry();
}

void PieceKeys::PutBack() {
    TrackComponent* piece = carried();
    if (piece) {
        // Must come before StopDrag, which would otherwise find the piece still on its point and
        // leave it placed.
        piece->UnbindFromAttachment();
        // A piece on no point goes back into the inventory and is destroyed.
        if (screen->selector) screen->selector->StopDrag();
    }
    EndCarry();
}

void PieceKeys::EndCarry() {
    carried_.reset();
    carriedSince_ = -1;
    if (keysBusy_) keysBusy_->SetActive(false);
    // The back key that may have ended the carry counts only this frame; back works again
    // from the next one.
    restoreBackIn_ = 1;
}

void PieceKeys::OnDestroy() {
    // No further Update will come to restore the back key, so a carry or a pending restore is
    // settled here.
    if (carriedSince_ >= 0 || restoreBackIn_ > 0) AnswerBack(true);
}

}  // namespace level
