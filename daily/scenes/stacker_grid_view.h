#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "daily/boards/stacker_grid.h"
#include "daily/scenes/board_view.h"

namespace daily {

class StackerItem;

// The stacker in its scene: holds the rules (StackerGrid), makes an item for every item the
// rules create and moves it as they say, runs the settle loop whenever every item has come to
// rest, and turns the player's drags and keys into moves. What the rules report becomes the
// theme's sounds, the moves text, the banner and the level state's end of the game. The same
// view serves the daily puzzle and the minigame; `makeGrid` answers none when the scene cannot
// be played, and then the player goes back to the daily puzzle menu.
class StackerGridView : public BoardView {
public:
    using GridFactory = std::function<std::unique_ptr<StackerGrid>(engine::Runtime&)>;

    // World units between cell centres.
    static constexpr float SPACING = 0.18f;
    // Cells of the grid (rows count upwards from the bottom row 0).
    static constexpr int GRID_ROWS = 8;
    static constexpr int GRID_COLS = 5;
    // World units above its cell at which a new item starts its fall.
    static constexpr float FALL_START_HEIGHT = 2.0f;
    // Seconds the "+{0}" notice of extra moves stays up.
    static constexpr float MOVES_ADDED_SECONDS = 3.0f;
    // World position of a cell's centre; symmetric about the origin for 5 x 8 cells.
    static engine::Vec2 GetCellPosition(BoardCell cell);

    GridFactory makeGrid;
    // Makes an item of a kind (the scene's item template), parented under the board.
    std::function<StackerItem*(int kind)> makeItem;

    StackerGrid* grid() const { return grid_.get(); }
    StackerItem* ItemAt(BoardCell cell) const;
    // Every item at rest (none waiting to fall either).
    bool ItemsAreReady() const;
    // The landing sound, at most once per frame however many items land.
    void PlayRestSoundEffect();

protected:
    bool MakeRules() override;
    void HandleTouches(const BoardInput& input, bool paused) override;
    void HandleKeys(const BoardInput& input) override;
    // The timed steps, and the settle loop: one pass each time every item has come to rest.
    void AdvanceRules(float seconds) override;
    void ApplyEvents() override;
    // The notice of extra moves runs down; the landing sound may play again next frame.
    void AfterEvents(float seconds) override;

private:
    void BeginDrag(BoardCell cell);
    void EndDrag();
    void ApplyEvent(const BoardEvent& e);
    void CreateItem(const BoardEvent& e);
    std::optional<BoardCell> CellAt(engine::Vec2 world) const;
    StackerItem*& Slot(BoardCell cell);

    std::unique_ptr<StackerGrid> grid_;
    std::vector<StackerItem*> items_;  // [row * GRID_COLS + col]
    BoardCursor cursor_{GRID_ROWS, GRID_COLS, true};
    // The two cells of the swap whose first half was just shown.
    std::optional<std::pair<BoardCell, BoardCell>> lastSwap_;
    // A tap left the item picked up, waiting for the tap that moves it.
    bool tapHeld_ = false;
    bool restSoundEffectPlayed_ = false;
    float movesAddedTimer_ = 0.0f;
};

}  // namespace daily
