/*
 * Plays the stacker on screen by keeping a table of item pictures in step with the rules' grid.
 * Input goes to the rules as drags, and the table changes only when their events are applied, so a
 * move accepted by the rules shows up through an event and not directly. Items then travel on
 * their own, and the next settling pass waits until none is moving. Finger, held tap and keyboard
 * share the one drag the rules allow, and the flags for each keep them from interfering.
 */
#include "daily/scenes/stacker_grid_view.h"

#include <cmath>

#include "daily/scenes/daily_banner.h"
#include "daily/scenes/daily_scene_frame.h"
#include "daily/scenes/stacker_item.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/label.h"
#include "level/parts/level_sounds.h"
#include "level/rules/level_state.h"

namespace daily {

namespace {

// A drag moves the item on once the finger has gone this share of a cell towards a neighbour.
constexpr float DRAG_SHARE = 0.6f;

}  // namespace

// Row 0, column 0 is at (-0.36, -0.63) and row 7, column 4 at (0.36, 0.63). The half-cell shift
// centres the even number of rows. CellAt is the inverse, so change both together.
engine::Vec2 StackerGridView::GetCellPosition(BoardCell cell) {
    return {(static_cast<float>(cell.col) - 2.0f) * SPACING,
            (static_cast<float>(cell.row) - 4.0f) * SPACING + SPACING * 0.5f};
}

// Answers a reference, so callers can fill or empty the slot. It does no range check, unlike
// ItemAt: the cell must lie on the grid.
StackerItem*& StackerGridView::Slot(BoardCell cell) {
    return items_[static_cast<std::size_t>(cell.row * GRID_COLS + cell.col)];
}

StackerItem* StackerGridView::ItemAt(BoardCell cell) const {
    if (cell.row < 0 || cell.row >= GRID_ROWS || cell.col < 0 || cell.col >= GRID_COLS) {
        return nullptr;
    }
    return items_[static_cast<std::size_t>(cell.row * GRID_COLS + cell.col)];
}

bool StackerGridView::ItemsAreReady() const {
    for (const StackerItem* item : items_) {
        // An item waiting out its delay counts as moving too, so a pass cannot start before a
        // delayed fall.
        if (item && item->IsMoving()) return false;
    }
    return true;
}

void StackerGridView::PlayRestSoundEffect() {
    if (restSoundEffectPlayed_) return;
    restSoundEffectPlayed_ = true;
    level::PlaySoundEffect("ballHitBall", 0.3f, 1.0f, 0.0f);
}

bool StackerGridView::MakeRules() {
    // The slots are sized and emptied before the rules exist, so the first creation events find a
    // place to go.
    items_.assign(static_cast<std::size_t>(GRID_ROWS * GRID_COLS), nullptr);
    grid_ = makeGrid ? makeGrid(runtime()) : nullptr;
    return grid_ != nullptr;
}

void StackerGridView::AdvanceRules(float seconds) {
    grid_->Advance(seconds);
    // The pictures set the pace: each pass waits for the falls and slides of the one before it.
    if (grid_->IsSettling() && ItemsAreReady()) grid_->RunPass();
}

void StackerGridView::AfterEvents(float seconds) {
    if (movesAddedTimer_ > 0.0f) {
        movesAddedTimer_ -= seconds;
        // Runs once per notice, on the frame the timer crosses zero.
        if (movesAddedTimer_ <= 0.0f && chancesAdded) chancesAdded->object().SetActive(false);
    }
    restSoundEffectPlayed_ = false;
}

// ---- input ------------------------------------------------------------------------------

std::optional<BoardCell> StackerGridView::CellAt(engine::Vec2 world) const {
    // Floor, not a plain cast, which would round -0.3 up to 0 and accept touches just left of the
    // grid. At x = -0.36 this is floor(-2 + 2.5) = 0.
    const int col = static_cast<int>(std::floor(world.x / SPACING + 2.5f));
    const int row = static_cast<int>(std::floor((world.y - SPACING * 0.5f) / SPACING + 4.5f));
    if (row < 0 || row >= GRID_ROWS || col < 0 || col >= GRID_COLS) return std::nullopt;
    return BoardCell{row, col};
}

void StackerGridView::BeginDrag(BoardCell cell) {
    StackerItem* item = ItemAt(cell);
    // The rules are asked last, so they never start a drag on an empty cell or on an item still in
    // motion.
    if (!item || item->IsMoving() || !grid_->BeginDrag(cell)) return;
    item->SetDragged(true);
}

void StackerGridView::EndDrag() {
    // The cell is read before the rules end the drag, while they still name the item whose
    // selector has to go.
    if (const auto cell = grid_->DraggedCell()) {
        if (StackerItem* item = ItemAt(*cell)) item->SetDragged(false);
    }
    grid_->EndDrag();
}

// A drag moves the item once the finger has gone most of a cell towards a neighbour. A tap
// picks the item up and leaves it picked up; the next tap on a neighbour moves it there, on
// the item itself puts it down, and anywhere else puts it down and may pick up another.
void StackerGridView::HandleTouches(const BoardInput& input, bool paused) {
    // A held item is put down when the game pauses, or when the rules have dropped the drag
    // themselves.
    if (tapHeld_ && (paused || !grid_->DraggedCell())) {
        tapHeld_ = false;
        EndDrag();
        return;
    }
    if (tapHeld_) {
        if (!input.began || !input.world) return;
        tapHeld_ = false;
        const BoardCell from = *grid_->DraggedCell();
        // Looked up before the move: DragOnto may end the drag, and the selector must come off
        // this item.
        StackerItem* item = ItemAt(from);
        const auto cell = CellAt(*input.world);
        if (cell && grid_->DragOnto(*cell)) {
            if (item) item->SetDragged(false);
            return;
        }
        EndDrag();
        // A tap on the held item only puts it down. Without this return the code below would pick
        // it up again at once. Any other cell goes on to start a new drag with the same touch.
        if (cell && *cell == from) return;
    }
    if (!fingerDrag_) {
        if (!input.began || !input.world || keyDrag_ || !grid_->CanDraggingBegin()) return;
        const auto cell = CellAt(*input.world);
        if (!cell) return;
        BeginDrag(*cell);
        // Asks the rules, since BeginDrag may have refused.
        fingerDrag_ = grid_->DraggedCell().has_value();
        dragMoved_ = false;
        dragStartPointer_ = *input.world;
        return;
    }
    if (input.ended || paused || !grid_->DraggedCell()) {
        fingerDrag_ = false;
        if (!paused && !dragMoved_ && grid_->DraggedCell()) {
            tapHeld_ = true;  // a tap: the item stays picked up
            return;
        }
        EndDrag();
        return;
    }
    if (!input.moved || !input.world) return;
    const engine::Vec2 d = *input.world - dragStartPointer_;
    // Stays set once the finger has strayed, so coming back to the start does not turn a drag into
    // a tap.
    if (IsDrag(d)) dragMoved_ = true;
    const BoardCell from = *grid_->DraggedCell();
    BoardCell to = from;
    // The longer axis wins, and a tie goes to the columns. The threshold is 0.18 * 0.6 = 0.108: a
    // drag of (0.12, 0.05) moves one column right, and (0.10, 0.05) does nothing yet.
    if (std::abs(d.x) >= std::abs(d.y) && std::abs(d.x) >= SPACING * DRAG_SHARE) {
        to.col += d.x > 0 ? 1 : -1;
    } else if (std::abs(d.y) > std::abs(d.x) && std::abs(d.y) >= SPACING * DRAG_SHARE) {
        to.row += d.y > 0 ? 1 : -1;
    }
    if (to == from) return;
    StackerItem* item = ItemAt(from);
    if (grid_->DragOnto(to)) {
        // One move per touch: the rest of this gesture is ignored until a new touch begins. A
        // refused move leaves the drag going, so the finger can try another neighbour.
        fingerDrag_ = false;
        if (item) item->SetDragged(false);
    }
}

void StackerGridView::HandleKeys(const BoardInput& input) {
    // Keys wait while a finger or a tap holds an item.
    if (fingerDrag_ || tapHeld_) return;
    if (cursor_.Apply(input)) ShowCursorAt(GetCellPosition(cursor_.cell()));
    if (!input.space) return;
    // The first press of space picks up the item under the cursor; the second tries to move it to
    // where the cursor is by then, or puts it down.
    if (!keyDrag_) {
        if (!grid_->CanDraggingBegin()) return;
        BeginDrag(cursor_.cell());
        keyDrag_ = grid_->DraggedCell().has_value();
        return;
    }
    keyDrag_ = false;
    const BoardCell from = *grid_->DraggedCell();
    StackerItem* item = ItemAt(from);
    if (grid_->DragOnto(cursor_.cell())) {
        if (item) item->SetDragged(false);
    } else {
        EndDrag();
    }
}

// ---- what the rules did -----------------------------------------------------------------

void StackerGridView::ApplyEvents() {
    // The two halves of a swap come in one batch.
    lastSwap_.reset();
    for (const BoardEvent& e : grid_->TakeEvents()) ApplyEvent(e);
}

void StackerGridView::CreateItem(const BoardEvent& e) {
    if (!makeItem) return;
    StackerItem* item = makeItem(e.value);
    if (!item) return;
    item->grid = this;
    const BoardCell cell{e.row, e.col};
    const engine::Vec2 at = GetCellPosition(cell);
    const bool placed = e.toRow < 0;  // the minigame tutorial's board does not fall
    // The higher `toRow`, the shorter the drop: 0 starts 2.0 above the cell, 3 starts 2.0 - 0.54 =
    // 1.46 above it.
    const float above = placed ? 0.0f : FALL_START_HEIGHT - SPACING * static_cast<float>(e.toRow);
    item->object().transform().SetPosition({at.x, at.y + above, 0.0f});
    item->MoveTo(cell, e.delay, true);
    // Replaces the fall just set with a slide without delay. The item is already at its target, so
    // it settles on its first update and makes no landing sound.
    if (placed) item->MoveTo(cell, 0.0f, false);
    Slot(cell) = item;
}

void StackerGridView::ApplyEvent(const BoardEvent& e) {
    level::LevelState* state = State();
    const BoardCell at{e.row, e.col}, to{e.toRow, e.toCol};
    switch (e.kind) {
        case StackerGrid::EVENT_ITEM_CREATED:
            CreateItem(e);
            break;
        case StackerGrid::EVENT_ITEM_SWAPPED:
            // A swap of two items comes as two events, one per item: both move at the first.
            if (lastSwap_ && lastSwap_->first == to && lastSwap_->second == at) {
                // The second half, B to A after A to B, is dropped; swapping the slots again would
                // undo the first.
                lastSwap_.reset();
                break;
            }
            lastSwap_ = std::make_pair(at, to);
            // Either slot may be empty, and then a single item moves into the free cell.
            std::swap(Slot(at), Slot(to));
            if (StackerItem* moved = Slot(to)) moved->MoveTo(to, 0.0f, false);
            if (StackerItem* other = Slot(at)) other->MoveTo(at, 0.0f, false);
            break;
        case StackerGrid::EVENT_ITEM_FELL:
            if (StackerItem* falling = Slot(at)) {
                Slot(at) = nullptr;
                Slot(to) = falling;
                falling->MoveTo(to, e.delay, true);
            }
            break;
        case StackerGrid::EVENT_ITEM_CLEARED:
            if (StackerItem* cleared = Slot(at)) {
                // The slot is freed at once, so another item can take the cell while this one is
                // still shrinking away.
                Slot(at) = nullptr;
                cleared->ClearItem();
            }
            break;
        case StackerGrid::EVENT_MOVES_CHANGED:
            if (chancesLeft) {
                chancesLeft->SetText(grid_->IsDailyPuzzle() ? DailyMovesText(e.value)
                                                            : MinigameMovesText(e.value));
            }
            break;
        case StackerGrid::EVENT_MOVES_ADDED:
            ShowChancesAdded("+" + std::to_string(e.value));
            // A new notice restarts the full time, even if the last one is still up.
            movesAddedTimer_ = MOVES_ADDED_SECONDS;
            break;
        case StackerGrid::EVENT_COIN_EARNED:
            if (state) {
                state->AddToCoinsEarned(1);
                state->UpdateMinigameScore();
            }
            break;
        case StackerGrid::EVENT_MATCH_SOUND:
            level::PlaySoundEffect("matchComplete", 0.9f, 1.0f, 0.0f);
            break;
        case StackerGrid::EVENT_COIN_SOUND:
            level::PlaySoundEffect("coinCollect", 1.0f, 1.0f, 0.0f);
            break;
        case StackerGrid::EVENT_JEWEL_SOUND:
            level::PlaySoundEffect("jewelCollect", 0.6f, 1.0f, 0.0f);
            break;
        case StackerGrid::EVENT_EXPLOSION_SOUND:
            level::PlaySoundEffect("explosion", 1.0f, runtime().random().Range(0.95f, 1.05f), 0.0f);
            break;
        case StackerGrid::EVENT_SWAP_SOUND:
            level::PlaySoundEffect("swapItem", 1.0f, 1.0f, 0.0f);
            break;
        case StackerGrid::EVENT_BANNER:
            if (banner) banner->Show(e.text);
            break;
        case StackerGrid::EVENT_TUTORIAL_SHOWN:
            if (banner && grid_->IsDailyPuzzle()) banner->ShowInstruction(e.text);
            break;
        case StackerGrid::EVENT_TUTORIAL_DONE:
            EndTutorial(grid_->IsDailyPuzzle(), StackerGrid::DAILY_PUZZLE_002_TUTORIAL_FLAG_BIT,
                        StackerGrid::MINIGAME_007_TUTORIAL_FLAG_BIT);
            break;
        case StackerGrid::EVENT_PUZZLE_SOLVED:
        case StackerGrid::EVENT_PUZZLE_NOT_SOLVED:
        case StackerGrid::EVENT_MINIGAME_COMPLETE:
            // The two flags tell three endings apart: minigame over is (true, false), solved
            // (false, true), not solved (false, false).
            ReportEnd(e.kind == StackerGrid::EVENT_MINIGAME_COMPLETE,
                      e.kind == StackerGrid::EVENT_PUZZLE_SOLVED);
            break;
        default:
            break;
    }
}

}  // namespace daily
