#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "daily/boards/hop_board.h"
#include "daily/scenes/board_input.h"
#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui
namespace level {
class LevelState;
}

namespace daily {

class DailyBanner;
class HopSeat;

// The peg-jump board in its scene: holds the rules (HopBoard) and turns the player's touches
// and keys into picks and drops, and what the rules did into the seats' pictures, the sounds
// of the theme, the banner, the undo button and the level state's end of the game. The same
// view serves the daily puzzle and the minigame; the board it starts with comes from
// `makeBoard`, which answers none when the scene cannot be played (a daily index without a
// peg-jump board), and then the player goes back to the daily puzzle menu.
class HopBoardView : public engine::Component {
public:
    using BoardFactory = std::function<std::unique_ptr<HopBoard>(engine::Runtime&)>;

    BoardFactory makeBoard;
    std::array<HopSeat*, HopBoard::SIZE * HopBoard::SIZE> seats{};
    DailyBanner* banner = nullptr;
    engine::ui::Label* chancesLeft = nullptr;
    engine::ui::Label* chancesAdded = nullptr;
    engine::ui::Button* undoButton = nullptr;
    // The keyboard cursor's picture, shown from the first arrow.
    engine::Object* cursorPicture = nullptr;

    // The rules; null before the scene started or when it could not be played.
    HopBoard* board() const { return board_.get(); }
    HopSeat* SeatAt(BoardCell seat) const;
    // The undo button's operation.
    void UndoLastMove();

protected:
    void Start() override;
    void Update() override;

private:
    void HandleTouches(const BoardInput& input, bool paused);
    void HandleKeys(const BoardInput& input);
    void DragTo(engine::Vec2 world);
    void DropHeld();
    void ApplyEvents();
    void ApplyEvent(const BoardEvent& e);
    void SyncSeats();
    void ShowTargets(std::optional<BoardCell> from);
    void PlaySeatSound(BoardCell seat);
    level::LevelState* State() const;

    std::unique_ptr<HopBoard> board_;
    BoardCursor cursor_{HopBoard::SIZE, HopBoard::SIZE, false};
    // The drag of the marble being carried: by finger (pointer and marble at its start) or by
    // the keyboard cursor; the landing seat under it.
    bool fingerDrag_ = false;
    bool keyDrag_ = false;
    engine::Vec2 dragStartPointer_;
    engine::Vec2 dragStartMarble_;
    std::optional<BoardCell> toSeat_;
};

}  // namespace daily
