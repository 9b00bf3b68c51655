// One pass of the stacker's settle loop: runs are found, cleared with their rewards, the
// columns fall, the minigame refills, and a still board ends the puzzle or the game.
#include <algorithm>

#include "daily/boards/stacker_grid.h"

namespace daily {

// A pass that only let items fall does not count as still: the fallen items may form a run
// that the next pass must see (a daily board with gaps under its items).
void StackerGrid::RunPass() {
    if (!moveInProgress) return;
    const int runs = MarkItemsForClearHorizontally() + MarkItemsForClearVertically();
    const bool changed = ClearMarkedItems();
    const int created = isDailyPuzzle ? 0 : FillEmptyCells();
    if (phase == PHASE_SWAP) {
        phase = PHASE_CLEAR_LOOP;  // at least one more pass always follows a move
    } else if (runs == 0 && created == 0 && !changed) {
        BoardIsStill();
    }
}

int StackerGrid::MarkItemsForClearHorizontally() {
    int runs = 0;
    for (int row = 0; row < rows; ++row) {
        std::vector<Cell> line;
        for (int col = 0; col < cols; ++col) line.push_back({row, col});
        runs += MarkRuns(line, true);
    }
    return runs;
}

int StackerGrid::MarkItemsForClearVertically() {
    int runs = 0;
    for (int col = 0; col < cols; ++col) {
        std::vector<Cell> line;
        for (int row = 0; row < rows; ++row) line.push_back({row, col});
        runs += MarkRuns(line, false);
    }
    return runs;
}

// A run is a stretch of one kind unbroken by an empty cell or another kind. Reaching its third
// item marks all three and counts the run once; further items of the run are marked too. A run
// of missiles also marks a block around it when it ends.
int StackerGrid::MarkRuns(const std::vector<Cell>& line, bool horizontal) {
    int runs = 0;
    int runKind = ITEM_NULL;
    std::size_t runStart = 0, runLength = 0;
    auto endRun = [&] {
        if (runKind == ITEM_MISSILE && runLength >= 3) {
            MarkExplosionClear(line[runStart], static_cast<int>(runLength), horizontal);
        }
    };
    for (std::size_t i = 0; i < line.size(); ++i) {
        const int kind = At(line[i]);
        if (kind != ITEM_NULL && kind == runKind) {
            ++runLength;
            if (runLength == 3) {
                for (std::size_t j = runStart; j <= i; ++j) {
                    ItemAt(line[j].row, line[j].col).markedForClear = true;
                }
                ++runs;
            } else if (runLength > 3) {
                ItemAt(line[i].row, line[i].col).markedForClear = true;
            }
            continue;
        }
        endRun();
        runKind = kind;
        runStart = i;
        runLength = kind == ITEM_NULL ? 0 : 1;
    }
    endRun();
    return runs;
}

// n missiles from `start`: n - 2 cells beyond the run at each end and n - 2 rows (or columns)
// either side, so three clear a 3 x 5 block and four a 5 x 8 block. Cells off the grid are
// ignored.
void StackerGrid::MarkExplosionClear(Cell start, int length, bool horizontal) {
    const int spread = length - 2;
    const int alongFirst = (horizontal ? start.col : start.row) - spread;
    const int alongLast = (horizontal ? start.col : start.row) + 2 * length - 3;
    const int acrossFirst = (horizontal ? start.row : start.col) - spread;
    const int acrossLast = (horizontal ? start.row : start.col) + spread;
    for (int along = alongFirst; along <= alongLast; ++along) {
        for (int across = acrossFirst; across <= acrossLast; ++across) {
            const int row = horizontal ? across : along, col = horizontal ? along : across;
            if (CoordinatesAreValid(row, col) && ItemAt(row, col).kind != ITEM_NULL) {
                ItemAt(row, col).markedForExplosionClear = true;
            }
        }
    }
}

bool StackerGrid::ClearMarkedItems() {
    bool cleared = false, marbleRun = false, coin = false, missile = false;
    int jewels = 0;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            Item& item = ItemAt(row, col);
            if (item.kind == ITEM_NULL || !(item.markedForClear || item.markedForExplosionClear)) {
                continue;
            }
            cleared = true;
            const bool exploded = item.markedForExplosionClear;
            Emit(EVENT_ITEM_CLEARED, {row, col}, {exploded ? 1 : 0, -1}, item.kind);
            if (item.kind <= ITEM_GREEN_MARBLE && item.markedForClear) marbleRun = true;
            if (item.kind == ITEM_COIN) {
                coin = true;
                Emit(EVENT_COIN_EARNED, {row, col});
            }
            if (item.kind == ITEM_JEWEL) ++jewels;
            if (item.kind == ITEM_MISSILE) missile = true;
            item = Item{};
        }
    }
    // Each column is compacted in one pass: an empty cell takes the nearest item above it.
    bool fell = false;
    const float delay = cleared ? CLEAR_MOVE_DELAY : 0.0f;
    for (int col = 0; col < cols; ++col) {
        for (int row = 0; row < rows - 1; ++row) {
            if (ItemAt(row, col).kind != ITEM_NULL) continue;
            for (int above = row + 1; above < rows; ++above) {
                if (ItemAt(above, col).kind == ITEM_NULL) continue;
                std::swap(ItemAt(row, col), ItemAt(above, col));
                Emit(EVENT_ITEM_FELL, {above, col}, {row, col}, ItemAt(row, col).kind, delay);
                fell = true;
                break;
            }
        }
    }
    if (marbleRun) Emit(EVENT_MATCH_SOUND);
    if (coin) Emit(EVENT_COIN_SOUND);
    if (jewels > 0) {
        AddToMovesRemaining(2 * jewels);
        Emit(EVENT_JEWEL_SOUND);
    }
    if (missile) Emit(EVENT_EXPLOSION_SOUND);
    return cleared || fell;
}

int StackerGrid::FillEmptyCells() {
    int created = 0, firstRow = -1;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            if (ItemAt(row, col).kind != ITEM_NULL) continue;
            if (firstRow < 0) firstRow = row;
            CreateItem({row, col}, GetRandomItemId(),
                       ITEM_SPACING_DELAY * static_cast<float>(row - firstRow) + CLEAR_MOVE_DELAY,
                       firstRow);
            ++created;
        }
    }
    return created;
}

void StackerGrid::AddToMovesRemaining(int movesToAdd) {
    movesRemaining += movesToAdd;
    Emit(EVENT_MOVES_CHANGED, {}, {}, movesRemaining);
    Emit(EVENT_MOVES_ADDED, {}, {}, movesToAdd);
}

// The empty board is tested before the move count, so the last allowed move may solve it.
void StackerGrid::BoardIsStill() {
    if (isDailyPuzzle) {
        if (BoardIsEmpty()) {
            minigameComplete = true;
            Emit(EVENT_PUZZLE_SOLVED);
        } else if (movesRemaining <= 0) {
            EndWithBanner("Out of moves!", EVENT_PUZZLE_NOT_SOLVED);
        } else if (!DoesMatchExistInBoard()) {
            EndWithBanner("No more matches are possible!", EVENT_PUZZLE_NOT_SOLVED);
        }
    } else if (movesRemaining <= 0) {
        EndWithBanner("Out of moves!", EVENT_MINIGAME_COMPLETE);
    }
    moveInProgress = false;
    phase = PHASE_REST;
}

void StackerGrid::EndWithBanner(const char* text, int outcome) {
    minigameComplete = true;
    Emit(EVENT_BANNER, {}, {}, -1, 0, text);
    delayed.Schedule(BANNER_DELAY, [this, outcome] { Emit(outcome); });
}

}  // namespace daily
