/*
 * Books cells for mirrored pairs and hands them out one item at a time, bricks before coins. The
 * counts rise by 2 when a cell is reserved, not when its items are created, so they include items
 * still waiting in the queues.
 */
#include "minigames/breakout/breakout_grid.h"

namespace minigames::breakout {

void BreakoutGrid::Clear() {
    cells_.fill(false);
    bricksToCreate_.clear();
    coinsToCreate_.clear();
    bricksInPlay_ = coinsInPlay_ = 0;
}

bool BreakoutGrid::Reserve(int index, std::deque<int>& queue, int& count) {
    if (index < 0 || index >= CELLS || IsBooked(index)) return false;
    Book(index);
    queue.push_back(index);
    count += 2;
    return true;
}

int BreakoutGrid::GetRandomAvailableIndex(const std::function<int()>& draw) const {
    for (int attempt = 0; attempt < 10; ++attempt) {
        int index = draw();
        if (index >= 0 && index < CELLS && !IsBooked(index)) return index;
    }
    for (int index = 0; index < CELLS; ++index) {
        if (!IsBooked(index)) return index;
    }
    return -1;
}

bool BreakoutGrid::Pop(std::deque<int>& queue, int& index, int& phase) {
    if (queue.empty()) return false;
    int entry = queue.front();
    // Cell 7 first comes out as index 7, phase 0, and its entry becomes 1007 in place; the next
    // call gives index 7, phase 1 and removes it. Staying at the front keeps the pair together.
    if (entry >= RIGHT_PHASE) {
        queue.pop_front();
    } else {
        queue.front() = entry + RIGHT_PHASE;
    }
    index = entry % RIGHT_PHASE;
    phase = entry / RIGHT_PHASE;
    return true;
}

bool BreakoutGrid::NextCreation(int& index, int& phase, bool& brick) {
    if (Pop(bricksToCreate_, index, phase)) {
        brick = true;
        return true;
    }
    if (Pop(coinsToCreate_, index, phase)) {
        brick = false;
        return true;
    }
    return false;
}

int BreakoutGrid::BookedCount() const {
    int n = 0;
    for (bool b : cells_) n += b ? 1 : 0;
    return n;
}

}  // namespace minigames::breakout
