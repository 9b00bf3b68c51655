#pragma once

#include <array>
#include <deque>
#include <functional>

#include "engine/core/vec.h"

namespace minigames::breakout {

// The breakout grid: 6 columns x 6 rows mirrored about the vertical centre line. Only the left
// half (3 x 6 = 18 cells, index = x + 3y) is booked; each booking also fills the mirror cell
// (5 - x, y), so bricks, coins and jewels come in pairs. Bookings queue their cells for the
// controller to create, left item then right item, one per creation step.
class BreakoutGrid {
public:
    static constexpr int GRID_HALF_WIDTH = 3;
    static constexpr int GRID_WIDTH = 6;
    static constexpr int GRID_HEIGHT = 6;
    static constexpr int CELLS = GRID_HALF_WIDTH * GRID_HEIGHT;
    static constexpr float GRID_CELL_START_X = -1.2625f;
    static constexpr float GRID_CELL_START_Y = 1.56f;
    static constexpr float GRID_CELL_WIDTH = 0.505f;
    static constexpr float GRID_CELL_HEIGHT = 0.28f;
    // A queue entry below this is a cell whose left item is next; plus it, the right item.
    static constexpr int RIGHT_PHASE = 1000;

    static int GetIndex(int x, int y) { return x + GRID_HALF_WIDTH * y; }
    static int GetGridCellLeftX(int index) { return index % GRID_HALF_WIDTH; }
    static int GetGridCellRightX(int index) { return GRID_WIDTH - 1 - index % GRID_HALF_WIDTH; }
    static int GetGridCellY(int index) { return index / GRID_HALF_WIDTH; }
    static engine::Vec2 GetWorldCoordinates(int gridX, int gridY) {
        return {GRID_CELL_START_X + GRID_CELL_WIDTH * static_cast<float>(gridX),
                GRID_CELL_START_Y - GRID_CELL_HEIGHT * static_cast<float>(gridY)};
    }
    // The world position of a queue entry's item: phase 0 the left cell, 1 its mirror.
    static engine::Vec2 ItemPosition(int index, int phase) {
        return GetWorldCoordinates(phase == 0 ? GetGridCellLeftX(index) : GetGridCellRightX(index),
                                   GetGridCellY(index));
    }

    // Empties every cell and both queues; the counts start again at 0.
    void Clear();
    bool IsBooked(int index) const { return index >= 0 && index < CELLS && cells_[static_cast<std::size_t>(index)]; }
    void Book(int index) { if (index >= 0 && index < CELLS) cells_[static_cast<std::size_t>(index)] = true; }
    // Books (x, y) for a brick or coin pair, queues it and counts 2; nothing on a booked cell.
    bool ReserveBrick(int x, int y) { return Reserve(GetIndex(x, y), bricksToCreate_, bricksInPlay_); }
    bool ReserveCoin(int x, int y) { return Reserve(GetIndex(x, y), coinsToCreate_, coinsInPlay_); }
    bool ReserveBrickAt(int index) { return Reserve(index, bricksToCreate_, bricksInPlay_); }
    bool ReserveCoinAt(int index) { return Reserve(index, coinsToCreate_, coinsInPlay_); }
    // Up to 10 uniformly random tries (`draw` answers [0, CELLS)); then the lowest free cell;
    // -1 when every cell is booked.
    int GetRandomAvailableIndex(const std::function<int()>& draw) const;

    // Takes the next creation from the brick queue, else the coin queue: answers false when
    // both are empty, else the cell, its phase and whether it is a brick.
    bool NextCreation(int& index, int& phase, bool& brick);

    int bricksInPlay() const { return bricksInPlay_; }
    int coinsInPlay() const { return coinsInPlay_; }
    void BrickGone() { --bricksInPlay_; }
    void CoinGone() { --coinsInPlay_; }
    bool QueuesEmpty() const { return bricksToCreate_.empty() && coinsToCreate_.empty(); }
    int BookedCount() const;

private:
    bool Reserve(int index, std::deque<int>& queue, int& count);
    static bool Pop(std::deque<int>& queue, int& index, int& phase);

    std::array<bool, CELLS> cells_{};
    std::deque<int> bricksToCreate_, coinsToCreate_;
    int bricksInPlay_ = 0;
    int coinsInPlay_ = 0;
};

}  // namespace minigames::breakout
