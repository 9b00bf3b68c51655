#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "daily/boards/board_event.h"
#include "daily/boards/delayed_steps.h"
#include "engine/core/random.h"

namespace daily {

// The rules of the stacker, without a scene: the player moves an item one cell up, down, left
// or right, trading places with whatever is there (or moving into an empty cell); every run of
// three or more equal items in a row or column is cleared, the items above fall, and the check
// repeats until the board is still. Every move costs one of the allowed moves.
//
// Two modes share it. The daily puzzle ("DailyPuzzle.002") starts from a catalogue board of
// marbles and its move allowance, refills nothing and is solved when the board is empty. The
// minigame ("MiniGame.007") starts full of random items and refills after every clear; coins
// score, jewels give two moves each, a run of missiles blows up a block around it.
//
// A scene drives it with drags (BeginDrag at the item, DragOnto a neighbouring cell, EndDrag),
// and while IsSettling() calls RunPass() each time its items have stopped moving; Advance
// (frame time) runs the timed steps. TakeEvents() says what to animate and play. Cells are
// (row, col), row 0 at the bottom, column 0 at the left; items fall towards row 0.
class StackerGrid {
public:
    static constexpr int ITEM_NULL = -1;
    static constexpr int ITEM_YELLOW_MARBLE = 0;
    static constexpr int ITEM_RED_MARBLE = 1;
    static constexpr int ITEM_BLUE_MARBLE = 2;
    static constexpr int ITEM_GREEN_MARBLE = 3;
    static constexpr int ITEM_COIN = 4;
    static constexpr int ITEM_JEWEL = 5;
    static constexpr int ITEM_MISSILE = 6;

    static constexpr int PHASE_REST = 0;
    static constexpr int PHASE_SWAP = 1;
    static constexpr int PHASE_CLEAR_LOOP = 2;

    static constexpr float ITEM_SPACING_DELAY = 0.03f;
    static constexpr float CLEAR_MOVE_DELAY = 0.4f;
    static constexpr int NUM_STARTING_MOVES = 20;
    static constexpr float COIN_SPAWN_PCT = 0.25f;
    static constexpr float JEWEL_SPAWN_PCT = 0.07f;
    static constexpr float MISSILE_SPAWN_PCT = 0.05f;
    static constexpr int MINIGAME_007_TUTORIAL_FLAG_BIT = 15;
    static constexpr int DAILY_PUZZLE_002_TUTORIAL_FLAG_BIT = 19;
    static constexpr float BANNER_DELAY = 1.5f;
    // A daily board fills rows and columns 0..4.
    static constexpr int DAILY_SIZE = 5;

    // Event kinds (BoardEvent::kind).
    static constexpr int EVENT_ITEM_CREATED = 1;   // (row, col), value = kind, delay; it falls in
    static constexpr int EVENT_ITEM_SWAPPED = 2;   // (row, col) -> (toRow, toCol), a swap move
    static constexpr int EVENT_ITEM_FELL = 3;      // (row, col) -> (toRow, col), delay
    static constexpr int EVENT_ITEM_CLEARED = 4;   // (row, col), value = kind, toRow 1: exploded
    static constexpr int EVENT_MOVES_CHANGED = 5;  // value = moves left
    static constexpr int EVENT_MOVES_ADDED = 6;    // value = moves added; "+{0}"
    static constexpr int EVENT_COIN_EARNED = 7;    // AddToCoinsEarned(1)
    static constexpr int EVENT_MATCH_SOUND = 8;
    static constexpr int EVENT_COIN_SOUND = 9;
    static constexpr int EVENT_JEWEL_SOUND = 10;
    static constexpr int EVENT_EXPLOSION_SOUND = 11;
    static constexpr int EVENT_SWAP_SOUND = 12;
    static constexpr int EVENT_BANNER = 13;          // text
    static constexpr int EVENT_TUTORIAL_DONE = 14;   // set the mode's tutorial bit, hide help
    static constexpr int EVENT_TUTORIAL_SHOWN = 15;  // text of the daily banner, or the pointer
    static constexpr int EVENT_PUZZLE_SOLVED = 16;   // SetDailyPuzzleComplete(true)
    static constexpr int EVENT_PUZZLE_NOT_SOLVED = 17;  // SetDailyPuzzleComplete(false)
    static constexpr int EVENT_MINIGAME_COMPLETE = 18;  // SetMinigameComplete()

    using Cell = BoardCell;

    // The daily puzzle on a grid of `rows` x `cols` (at least 5 x 5): `kinds` holds the marble
    // kind 0..3 or ITEM_NULL of cell 5 * row + col for rows and columns 0..4.
    static std::unique_ptr<StackerGrid> DailyPuzzle(int rows, int cols,
                                                    const std::vector<int>& kinds,
                                                    int movesAllowed, bool tutorialCompleted);
    // The minigame: a full random board, or the tutorial board while the tutorial is not done.
    // `random` must outlive the grid.
    static std::unique_ptr<StackerGrid> Minigame(int rows, int cols, engine::Random& random,
                                                 bool tutorialCompleted);

    // A minigame laid out as given (a replay, a test): `kinds` holds the kind of cell
    // row * cols + col for every cell, `moves` the moves left. Play starts with a clear loop.
    static std::unique_ptr<StackerGrid> MinigameFrom(int rows, int cols, engine::Random& random,
                                                     const std::vector<int>& kinds, int moves);

    // Timed steps refer to the grid, so it stays where it was made.
    StackerGrid(const StackerGrid&) = delete;
    StackerGrid& operator=(const StackerGrid&) = delete;

    // ---- input ----------------------------------------------------------------------------
    // No drag and no move in progress, not ended.
    bool CanDraggingBegin() const;
    // Grabs the item on `cell`; false when dragging cannot begin or the cell is empty.
    bool BeginDrag(Cell cell);
    // The held item is over `cell`: when that is a neighbour it may go to, the drag ends with
    // the move. True when it moved.
    bool DragOnto(Cell cell);
    // Let go without a move.
    void EndDrag() { dragging.reset(); }
    std::optional<Cell> DraggedCell() const { return dragging; }
    // A whole move at once (keyboard, solver): BeginDrag then DragOnto.
    bool Move(Cell from, Cell to);
    // One pass of the settle loop: find runs, clear, let items fall, refill (minigame), then
    // decide whether the board is still. The scene runs it whenever its items stopped moving.
    void RunPass();
    bool IsSettling() const { return moveInProgress; }
    // Runs passes until the board is still (rules without a scene, the solver).
    void Settle();
    void Advance(float seconds);

    // ---- state ----------------------------------------------------------------------------
    int Rows() const { return rows; }
    int Cols() const { return cols; }
    bool CoordinatesAreValid(int row, int col) const;
    // The item kind on (row, col); ITEM_NULL for an empty cell or one off the grid.
    int At(Cell cell) const;
    int MovesRemaining() const { return movesRemaining; }
    int Phase() const { return phase; }
    bool IsComplete() const { return minigameComplete; }
    bool IsDailyPuzzle() const { return isDailyPuzzle; }
    bool TutorialCompleted() const { return tutorialCompleted; }
    bool BoardIsEmpty() const;
    // Some kind is on the board at least three times, anywhere.
    bool DoesMatchExistInBoard() const;
    std::vector<BoardEvent> TakeEvents();

private:
    struct Item {
        int kind = ITEM_NULL;
        // When set, the only cell this item may move into (the minigame tutorial).
        std::optional<Cell> swapRestriction;
        bool markedForClear = false;
        bool markedForExplosionClear = false;
    };

    StackerGrid(int rows, int cols, bool isDailyPuzzle, engine::Random* random,
                bool tutorialCompleted);

    Item& ItemAt(int row, int col);
    const Item& ItemAt(int row, int col) const;
    void Emit(int kind, Cell at = {}, Cell to = {}, int value = -1, float delay = 0,
              const char* text = "");
    void Swap(Cell from, Cell to);
    int GetRandomItemId();
    void CreateItem(Cell cell, int kind, float delay, int firstRowWithEmptyItem = 0);
    void CreateTutorialBoard();
    // Items of kinds up to `highestKind` from `kinds` (cell colsGiven * row + col for the
    // first rowsGiven x colsGiven cells), `moves` left, and play starting with a clear loop.
    void PlaceItems(const std::vector<int>& kinds, int rowsGiven, int colsGiven, int highestKind,
                    int moves);
    int MarkItemsForClearHorizontally();
    int MarkItemsForClearVertically();
    // Marks runs along one line of cells; `horizontal` picks the explosion's shape.
    int MarkRuns(const std::vector<Cell>& line, bool horizontal);
    void MarkExplosionClear(Cell start, int length, bool horizontal);
    // Clears, lets items fall; answers whether anything was cleared or fell.
    bool ClearMarkedItems();
    int FillEmptyCells();
    void AddToMovesRemaining(int movesToAdd);
    void BoardIsStill();
    void EndWithBanner(const char* text, int outcome);

    int rows;
    int cols;
    bool isDailyPuzzle;
    engine::Random* random;
    bool tutorialCompleted;
    bool moveInProgress = false;
    bool minigameComplete = false;
    int movesRemaining = NUM_STARTING_MOVES;
    int phase = PHASE_REST;
    std::optional<Cell> dragging;
    std::vector<Item> items;  // [row * cols + col]
    std::vector<BoardEvent> events;
    DelayedSteps delayed;
};

}  // namespace daily
