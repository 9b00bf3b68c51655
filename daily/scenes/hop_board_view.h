#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "daily/boards/hop_board.h"
#include "daily/scenes/board_view.h"

namespace engine::ui {
class Button;
}

namespace daily {

class HopSeat;

// The peg-jump board in its scene: holds the rules (HopBoard) and turns the player's touches
// and keys into picks and drops, and what the rules did into the seats' pictures, the sounds
// of the theme, the banner, the undo button and the level state's end of the game. The same
// view serves the daily puzzle and the minigame; the board it starts with comes from
// `makeBoard`, which answers none when the scene cannot be played (a daily index without a
// peg-jump board), and then the player goes back to the daily puzzle menu.
class HopBoardView : public BoardView {
public:
    using BoardFactory = std::function<std::unique_ptr<HopBoard>(engine::Runtime&)>;

    BoardFactory makeBoard;
    std::array<HopSeat*, HopBoard::SIZE * HopBoard::SIZE> seats{};
    engine::ui::Button* undoButton = nullptr;

    // The rules; null before the scene started or when it could not be played.
    HopBoard* board() const { return board_.get(); }
    HopSeat* SeatAt(BoardCell seat) const;
    // The undo button's operation.
    void UndoLastMove();

protected:
    bool MakeRules() override;
    void HandleTouches(const BoardInput& input, bool paused) override;
    void HandleKeys(const BoardInput& input) override;
    void AdvanceRules(float seconds) override { board_->Advance(seconds); }
    void ApplyEvents() override;
    void AfterEvents(float seconds) override;

private:
    void DragTo(engine::Vec2 world);
    void DropHeld();
    void ApplyEvent(const BoardEvent& e);
    void SyncSeats();
    void ShowTargets(std::optional<BoardCell> from);
    void PlaySeatSound(BoardCell seat);

    std::unique_ptr<HopBoard> board_;
    BoardCursor cursor_{HopBoard::SIZE, HopBoard::SIZE, false};
    // Where the carried marble was when the finger took it; the landing seat under it.
    engine::Vec2 dragStartMarble_;
    // A tap left the marble picked up, waiting for the tap that lands it.
    bool tapHeld_ = false;
    std::optional<BoardCell> toSeat_;
};

}  // namespace daily
