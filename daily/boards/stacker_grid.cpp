#include "daily/boards/stacker_grid.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace daily {

StackerGrid::StackerGrid(int rows, int cols, bool isDailyPuzzle, engine::Random* random,
                         bool tutorialCompleted)
    : rows(rows), cols(cols), isDailyPuzzle(isDailyPuzzle), random(random),
      tutorialCompleted(tutorialCompleted) {
    if (rows < DAILY_SIZE || cols < DAILY_SIZE) {
        throw std::invalid_argument("a stacker grid has at least 5 rows and 5 columns");
    }
    items.resize(static_cast<std::size_t>(rows * cols));
}

std::unique_ptr<StackerGrid> StackerGrid::DailyPuzzle(int rows, int cols,
                                                      const std::vector<int>& kinds,
                                                      int movesAllowed, bool tutorialCompleted) {
    std::unique_ptr<StackerGrid> grid(new StackerGrid(rows, cols, true, nullptr, tutorialCompleted));
    // Runs the board starts with are cleared before the first move, at no cost.
    grid->PlaceItems(kinds, DAILY_SIZE, DAILY_SIZE, ITEM_GREEN_MARBLE, movesAllowed);
    if (!tutorialCompleted) {
        grid->Emit(EVENT_TUTORIAL_SHOWN, {}, {}, -1, 0, "Match marbles to clear the board!");
    }
    grid->Emit(EVENT_MOVES_CHANGED, {}, {}, grid->movesRemaining);
    return grid;
}

std::unique_ptr<StackerGrid> StackerGrid::Minigame(int rows, int cols, engine::Random& random,
                                                   bool tutorialCompleted) {
    std::unique_ptr<StackerGrid> grid(new StackerGrid(rows, cols, false, &random, tutorialCompleted));
    if (tutorialCompleted) {
        for (int row = 0; row < rows; ++row) {
            for (int col = 0; col < cols; ++col) {
                grid->CreateItem({row, col}, grid->GetRandomItemId(),
                                 ITEM_SPACING_DELAY * static_cast<float>(row));
            }
        }
        // Runs the random board happens to hold are cleared and refilled before play.
        grid->moveInProgress = true;
        grid->phase = PHASE_CLEAR_LOOP;
    } else {
        grid->movesRemaining = NUM_STARTING_MOVES + 1;  // the tutorial's move is free
        grid->CreateTutorialBoard();
        grid->Emit(EVENT_TUTORIAL_SHOWN);
    }
    grid->Emit(EVENT_MOVES_CHANGED, {}, {}, grid->movesRemaining);
    return grid;
}

std::unique_ptr<StackerGrid> StackerGrid::MinigameFrom(int rows, int cols, engine::Random& random,
                                                       const std::vector<int>& kinds,
                                                       int moves) {
    std::unique_ptr<StackerGrid> grid(new StackerGrid(rows, cols, false, &random, true));
    grid->PlaceItems(kinds, rows, cols, ITEM_MISSILE, moves);
    grid->Emit(EVENT_MOVES_CHANGED, {}, {}, grid->movesRemaining);
    return grid;
}

void StackerGrid::PlaceItems(const std::vector<int>& kinds, int rowsGiven, int colsGiven,
                             int highestKind, int moves) {
    for (int row = 0; row < rowsGiven; ++row) {
        for (int col = 0; col < colsGiven; ++col) {
            const auto k = static_cast<std::size_t>(colsGiven * row + col);
            const int kind = k < kinds.size() ? kinds[k] : ITEM_NULL;
            if (kind >= ITEM_YELLOW_MARBLE && kind <= highestKind) {
                CreateItem({row, col}, kind, ITEM_SPACING_DELAY * static_cast<float>(row));
            }
        }
    }
    movesRemaining = moves;
    moveInProgress = true;
    phase = PHASE_CLEAR_LOOP;
}

// Six marbles of which only the middle two can be swapped, making a red run in row 0 and a
// yellow one in row 1; every other item may only go to a cell that does not exist.
void StackerGrid::CreateTutorialBoard() {
    const struct {
        Cell cell;
        int kind;
        Cell only;
    } tutorial[] = {
        {{0, 1}, ITEM_RED_MARBLE, {-1, -1}},    {{0, 2}, ITEM_YELLOW_MARBLE, {1, 2}},
        {{0, 3}, ITEM_RED_MARBLE, {-1, -1}},    {{1, 1}, ITEM_YELLOW_MARBLE, {-1, -1}},
        {{1, 2}, ITEM_RED_MARBLE, {0, 2}},      {{1, 3}, ITEM_YELLOW_MARBLE, {-1, -1}},
    };
    for (const auto& t : tutorial) {
        Item& item = ItemAt(t.cell.row, t.cell.col);
        item = Item{t.kind, t.only};
        Emit(EVENT_ITEM_CREATED, t.cell, {-1, -1}, t.kind);  // placed, no fall
    }
}

int StackerGrid::GetRandomItemId() {
    const float u = random->Value();
    if (u < COIN_SPAWN_PCT) return ITEM_COIN;
    if (u < COIN_SPAWN_PCT + JEWEL_SPAWN_PCT) return ITEM_JEWEL;
    if (u < COIN_SPAWN_PCT + JEWEL_SPAWN_PCT + MISSILE_SPAWN_PCT) return ITEM_MISSILE;
    return random->Range(ITEM_YELLOW_MARBLE, ITEM_GREEN_MARBLE + 1);
}

// The item falls in from above its cell; toRow carries the first row that had an empty cell,
// which sets how high above the grid it starts.
void StackerGrid::CreateItem(Cell cell, int kind, float delay, int firstRowWithEmptyItem) {
    ItemAt(cell.row, cell.col) = Item{kind, std::nullopt};
    Emit(EVENT_ITEM_CREATED, cell, {firstRowWithEmptyItem, cell.col}, kind, delay);
}

// ---- input ------------------------------------------------------------------------------

bool StackerGrid::CanDraggingBegin() const {
    return !dragging && !moveInProgress && !minigameComplete;
}

bool StackerGrid::BeginDrag(Cell cell) {
    if (!CanDraggingBegin() || At(cell) == ITEM_NULL) return false;
    dragging = cell;
    return true;
}

bool StackerGrid::DragOnto(Cell cell) {
    if (!dragging || cell == *dragging || !CoordinatesAreValid(cell.row, cell.col)) return false;
    const Cell from = *dragging;
    const auto& restriction = ItemAt(from.row, from.col).swapRestriction;
    if (restriction && *restriction != cell) return false;
    const int distance = std::abs(cell.row - from.row) + std::abs(cell.col - from.col);
    if (distance != 1) return false;
    dragging.reset();
    Swap(from, cell);
    return true;
}

bool StackerGrid::Move(Cell from, Cell to) {
    if (!BeginDrag(from)) return false;
    if (DragOnto(to)) return true;
    EndDrag();
    return false;
}

// Every move costs one, whether or not it makes a run.
void StackerGrid::Swap(Cell from, Cell to) {
    moveInProgress = true;
    phase = PHASE_SWAP;
    std::swap(ItemAt(from.row, from.col), ItemAt(to.row, to.col));
    Emit(EVENT_ITEM_SWAPPED, from, to, At(to));
    if (At(from) != ITEM_NULL) Emit(EVENT_ITEM_SWAPPED, to, from, At(from));
    --movesRemaining;
    Emit(EVENT_MOVES_CHANGED, {}, {}, movesRemaining);
    Emit(EVENT_SWAP_SOUND);
    if (!tutorialCompleted) {
        tutorialCompleted = true;
        Emit(EVENT_TUTORIAL_DONE);
    }
}

void StackerGrid::Settle() {
    // A pass that clears nothing and fills nothing ends the loop; in the minigame refills can
    // make new runs, each of which clears items, so this ends with probability one. The cap
    // only guards against a broken random source.
    for (int pass = 0; moveInProgress && pass < 100000; ++pass) RunPass();
}

void StackerGrid::Advance(float seconds) {
    delayed.Advance(seconds);
}

// ---- state ------------------------------------------------------------------------------

bool StackerGrid::CoordinatesAreValid(int row, int col) const {
    return row >= 0 && row < rows && col >= 0 && col < cols;
}

StackerGrid::Item& StackerGrid::ItemAt(int row, int col) {
    return items[static_cast<std::size_t>(row * cols + col)];
}

const StackerGrid::Item& StackerGrid::ItemAt(int row, int col) const {
    return items[static_cast<std::size_t>(row * cols + col)];
}

int StackerGrid::At(Cell cell) const {
    if (!CoordinatesAreValid(cell.row, cell.col)) return ITEM_NULL;
    return ItemAt(cell.row, cell.col).kind;
}

bool StackerGrid::BoardIsEmpty() const {
    return std::all_of(items.begin(), items.end(),
                       [](const Item& item) { return item.kind == ITEM_NULL; });
}

bool StackerGrid::DoesMatchExistInBoard() const {
    std::array<int, ITEM_MISSILE + 1> counts{};
    for (const Item& item : items) {
        if (item.kind != ITEM_NULL && ++counts[static_cast<std::size_t>(item.kind)] >= 3) {
            return true;
        }
    }
    return false;
}

std::vector<BoardEvent> StackerGrid::TakeEvents() {
    return std::exchange(events, {});
}

void StackerGrid::Emit(int kind, Cell at, Cell to, int value, float delay, const char* text) {
    events.push_back({kind, at.row, at.col, to.row, to.col, value, delay, text});
}

}  // namespace daily
