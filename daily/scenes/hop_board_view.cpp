/*
 * Turns finger and keyboard input into picks and drops on a HopBoard, and shows the events the
 * board reports back. A marble is held by a finger (fingerDrag_), after a tap (tapHeld_) or by the
 * cursor (keyDrag_), and the input branches keep these apart because the board has one dragged
 * seat. While a marble is held, toSeat_ is the landing it would take. DropHeld ends the hold by
 * passing toSeat_ to the board, where empty means no landing, and ApplyEvents then plays the
 * events and redraws the seats.
 */
#include "daily/scenes/hop_board_view.h"

#include <cmath>

#include "daily/scenes/daily_banner.h"
#include "daily/scenes/hop_ball.h"
#include "daily/scenes/hop_seat.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "level/parts/level_sounds.h"
#include "level/rules/level_state.h"

namespace daily {

namespace {

// World units from a carried marble's centre within which it lands on a seat.
constexpr float LANDING_RADIUS = 0.15f;

}  // namespace

HopSeat* HopBoardView::SeatAt(BoardCell seat) const {
    // Events bring their row and column here unchecked, so a cell off the board gives null instead
    // of reading outside the array. Seats lie row by row: (2, 3) is entry 2 * SIZE + 3.
    if (seat.row < 0 || seat.row >= HopBoard::SIZE || seat.col < 0 || seat.col >= HopBoard::SIZE) {
        return nullptr;
    }
    return seats[static_cast<std::size_t>(HopBoard::SIZE * seat.row + seat.col)];
}

bool HopBoardView::MakeRules() {
    // A missing factory and a factory that returns null end alike: BoardView::Start leaves for the
    // menu.
    board_ = makeBoard ? makeBoard(runtime()) : nullptr;
    return board_ != nullptr;
}

void HopBoardView::AfterEvents(float) {
    if (undoButton && undoButton->interactable() != board_->CanUndo()) {
        undoButton->SetInteractable(board_->CanUndo());
    }
}

// ---- the finger -------------------------------------------------------------------------

// A drag carries the marble and lets go over the landing seat. A tap picks the marble up and
// leaves it picked up with its landings lit; the next tap lands it on one of them, or puts it
// back (and picks up the marble tapped instead, if any).
void HopBoardView::HandleTouches(const BoardInput& input, bool paused) {
    // A pause puts the tapped marble back on its seat: toSeat_ was cleared at the pick and DragTo
    // has not run since, so there is no landing to take.
    if (tapHeld_ && paused) {
        tapHeld_ = false;
        DropHeld();
        return;
    }
    if (tapHeld_) {
        if (!input.began || !input.world) return;
        tapHeld_ = false;
        const BoardCell from = *board_->DraggedSeat();
        toSeat_.reset();
        for (BoardCell landing : board_->AvailableSeatTargets(from)) {
            if (SeatAt(landing)->Covers(*input.world)) toSeat_ = landing;
        }
        // Kept now because DropHeld clears toSeat_, and the answer decides whether this touch is
        // used up.
        const bool landing = toSeat_.has_value();
        DropHeld();
        if (landing) return;  // else the same touch may pick up another marble
    }
    if (!fingerDrag_) {
        if (!input.began || !input.world || keyDrag_) return;
        for (HopSeat* seat : seats) {
            if (!seat || !seat->ball || !seat->marble->activeSelf()) continue;
            if (!seat->ball->Contains(*input.world)) continue;
            // A refused pick ends the search: the touch belongs to this marble and no other is
            // tried.
            if (!board_->Pick(seat->Cell())) return;
            fingerDrag_ = true;
            dragMoved_ = false;
            dragStartPointer_ = *input.world;
            // With both starting points kept, the marble moves by the finger's travel: touched
            // 0.05 right of its centre, it stays 0.05 left of the finger until it snaps to a
            // landing, and does not jump under the finger.
            dragStartMarble_ = HopSeat::Position(seat->Cell());
            toSeat_.reset();
            ApplyEvents();
            return;
        }
        return;
    }
    // A pause counts as letting go: the marble takes the landing it is over, or goes back if there
    // is none.
    if (input.ended || paused) {
        fingerDrag_ = false;
        if (!paused && !dragMoved_) {
            // A tap: the marble stays picked up on its seat.
            tapHeld_ = true;
            // Rests the picture alone. The board still has the marble picked up, which keeps its
            // landings lit and lets the next tap ask for DraggedSeat.
            if (HopSeat* held = SeatAt(*board_->DraggedSeat())) held->ball->Return();
            return;
        }
        DropHeld();
        return;
    }
    if (!input.moved || !input.world) return;
    // Stays set until the next pick, so a finger brought back to its starting point still ends a
    // drag and not a tap.
    if (IsDrag(*input.world - dragStartPointer_)) dragMoved_ = true;
    if (dragMoved_) DragTo(dragStartMarble_ + (*input.world - dragStartPointer_));
}

// Serves both the finger and the cursor. The target is worked out afresh from `world` on each
// call, so moving off a landing clears toSeat_ and the marble follows freely again.
void HopBoardView::DragTo(engine::Vec2 world) {
    const auto from = board_->DraggedSeat();
    HopSeat* held = from ? SeatAt(*from) : nullptr;
    if (!held) return;
    const std::optional<BoardCell> previous = toSeat_;
    toSeat_.reset();
    engine::Vec2 shown = world;
    for (BoardCell landing : board_->AvailableSeatTargets(*from)) {
        const engine::Vec2 d = world - HopSeat::Position(landing);
        // An offset of (0.10, 0.10) is about 0.141 away and snaps; (0.11, 0.11) is about 0.156
        // away and does not.
        if (std::sqrt(d.x * d.x + d.y * d.y) > LANDING_RADIUS) continue;
        toSeat_ = landing;
        shown = HopSeat::Position(landing);  // snaps onto the landing seat
        break;
    }
    held->ball->MoveTo(shown);
    // Sounds on a change of target, so holding still over a landing is quiet; leaving one for open
    // space plays at the seat the marble came from.
    if (toSeat_ != previous) PlaySeatSound(toSeat_ ? *toSeat_ : *from);
}

// The order matters: the dragged seat is read before Drop, and toSeat_ is cleared after Drop has
// received it. The picture returns to its old seat even for a jump, because the jump itself
// appears when SyncSeats redraws the seats from the board.
void HopBoardView::DropHeld() {
    const auto from = board_->DraggedSeat();
    if (HopSeat* held = from ? SeatAt(*from) : nullptr) held->ball->Return();
    ShowTargets(std::nullopt);
    board_->Drop(toSeat_);
    toSeat_.reset();
    ApplyEvents();
}

// ---- the keys ---------------------------------------------------------------------------

void HopBoardView::HandleKeys(const BoardInput& input) {
    // A marble held by touch locks the keys, just as keyDrag_ stops a finger from picking one up.
    if (fingerDrag_ || tapHeld_) return;
    // As the undo button: only while it can be pressed, and not with a marble in hand.
    if (input.undo && !keyDrag_ && undoButton && board_->CanUndo()) UndoLastMove();
    if (cursor_.Apply(input)) {
        ShowCursorAt(HopSeat::Position(cursor_.cell()));
        // Keeps toSeat_ in step with the cursor. Arrows are handled before space, so a drop in the
        // same frame uses the new cell.
        if (keyDrag_) DragTo(HopSeat::Position(cursor_.cell()));
    }
    if (!input.space) return;
    if (keyDrag_) {
        keyDrag_ = false;
        DropHeld();
    } else if (board_->Pick(cursor_.cell())) {
        keyDrag_ = true;
        toSeat_.reset();
        ApplyEvents();
    }
}

// ---- what the rules did -----------------------------------------------------------------

void HopBoardView::UndoLastMove() {
    if (!board_) return;
    // A marble still in hand (picked up by a tap) goes back first: the position it was taken
    // from is about to change under it.
    if (board_->IsDraggingInProgress()) {
        fingerDrag_ = keyDrag_ = tapHeld_ = false;
        // Emptied before the drop so the marble goes back; otherwise DropHeld could make a jump,
        // and the undo below would act on that one.
        toSeat_.reset();
        DropHeld();
    }
    board_->UndoLastMove();
    ApplyEvents();
}

// Can run several times in a frame, as picks, drops and undos call it directly and Update calls it
// again. Seats are redrawn after the events, so they end up matching the board whatever the events
// changed.
void HopBoardView::ApplyEvents() {
    for (const BoardEvent& e : board_->TakeEvents()) ApplyEvent(e);
    SyncSeats();
}

void HopBoardView::ApplyEvent(const BoardEvent& e) {
    level::LevelState* state = State();
    HopSeat* seat = SeatAt({e.row, e.col});
    // Sound is centred (0) when the event names no seat on the board or there is no level state.
    const float pan = seat && state ? state->GetStereoPan(seat->object().transform()) : 0.0f;
    engine::Random& random = runtime().random();
    switch (e.kind) {
        case HopBoard::EVENT_MARBLE_PICKED_UP:
            if (seat) {
                seat->ball->Lift();
                seat->ShowPointer(false);
                PlaySeatSound(seat->Cell());
            }
            ShowTargets(BoardCell{e.row, e.col});
            break;
        case HopBoard::EVENT_MARBLE_RETURNED:
            if (seat) PlaySeatSound(seat->Cell());
            break;
        case HopBoard::EVENT_MARBLE_REMOVED:
            if (seat) seat->MarbleCollected();
            level::PlaySoundEffect("ballHitBall", 1.0f, random.Range(0.95f, 1.05f), pan);
            break;
        case HopBoard::EVENT_COIN_COLLECTED:
            if (seat) seat->CoinCollected();
            level::PlaySoundEffect("coinCollect", 1.0f, 1.0f, pan);
            if (state) {
                // Added before the score is updated, so that the update can count this coin.
                state->AddToCoinsEarned(1);
                state->UpdateMinigameScore();
            }
            break;
        case HopBoard::EVENT_COIN_VANISHED:
            if (seat) seat->CoinCollected();
            break;
        case HopBoard::EVENT_ROUND_ADDED:
            // An added round also changes the total, so this case runs on into the next one, which
            // rewrites the text from e.value.
            ShowChancesAdded("+1");
            level::PlaySoundEffect("matchComplete", 0.9f, 1.0f, 0.0f);
            [[fallthrough]];
        case HopBoard::EVENT_ROUNDS_CHANGED:
            if (chancesLeft) chancesLeft->SetText("Rounds: " + std::to_string(e.value));
            break;
        case HopBoard::EVENT_TRAIL_LAID:
            if (e.text == "pop") level::PlaySoundEffect("pop", 1.0f, 1.0f, 0.0f);
            break;
        case HopBoard::EVENT_NOT_ALLOWED:
            level::PlaySoundEffect("matchReset", 0.8f, 1.0f, 0.0f);
            break;
        case HopBoard::EVENT_BANNER:
            if (banner) banner->Show(e.text);
            break;
        case HopBoard::EVENT_TUTORIAL_SHOWN:
            // A daily puzzle shows the event's text in the banner; a minigame leaves the text out
            // and points at the event's seat.
            if (board_->IsDailyPuzzle()) {
                if (banner) banner->ShowInstruction(e.text);
            } else if (seat) {
                seat->ShowPointer(true);
            }
            break;
        case HopBoard::EVENT_TUTORIAL_DONE:
            EndTutorial(board_->IsDailyPuzzle(), HopBoard::DAILY_PUZZLE_TUTORIAL_FLAG_BIT,
                        HopBoard::MINIGAME_006_TUTORIAL_FLAG_BIT);
            for (HopSeat* s : seats) s->ShowPointer(false);
            break;
        case HopBoard::EVENT_PUZZLE_SOLVED:
        case HopBoard::EVENT_PUZZLE_NOT_SOLVED:
        case HopBoard::EVENT_MINIGAME_COMPLETE:
            // The two comparisons turn the kinds into (false, true) for solved, (false, false) for
            // not solved and (true, false) for a finished minigame.
            ReportEnd(e.kind == HopBoard::EVENT_MINIGAME_COMPLETE,
                      e.kind == HopBoard::EVENT_PUZZLE_SOLVED);
            break;
        case HopBoard::EVENT_UI_CLICK:
            level::PlayUIClick();
            break;
        default:  // jumps and resets show in the seats' sync that follows
            break;
    }
}

void HopBoardView::SyncSeats() {
    for (HopSeat* seat : seats) {
        if (seat) seat->ShowContent(board_->At(seat->Cell()));
    }
}

void HopBoardView::ShowTargets(std::optional<BoardCell> from) {
    // Clears every seat first, so landings of an earlier marble do not stay lit; with no `from`,
    // clearing is all that happens.
    for (HopSeat* seat : seats) seat->ShowSeatTarget(false);
    if (!from) return;
    for (BoardCell landing : board_->AvailableSeatTargets(*from)) {
        if (HopSeat* seat = SeatAt(landing)) seat->ShowSeatTarget(true);
    }
}

void HopBoardView::PlaySeatSound(BoardCell at) {
    level::LevelState* state = State();
    HopSeat* seat = SeatAt(at);
    const float pan = seat && state ? state->GetStereoPan(seat->object().transform()) : 0.0f;
    level::PlaySoundEffect("ballHitSeat", 0.9f, runtime().random().Range(0.98f, 1.02f), pan);
}

}  // namespace daily
