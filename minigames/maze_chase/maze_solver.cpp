/*
 * Finds shortest routes between cells by spreading distances outwards from a start node. The
 * caller adds nodes, links their neighbours, and can then call Solve repeatedly, since each run
 * first clears the old results. The answer stays in the nodes as previousNode links.
 */
#include "minigames/maze_chase/maze_solver.h"

#include <algorithm>

namespace minigames::maze_chase {

MazeSolver::MazeSolver(int width, int height)
    : width_(width), height_(height), grid_(static_cast<std::size_t>(width * height)) {}

void MazeSolver::AddNode(std::unique_ptr<MazeNode> node) {
    int x = node->GetX(), y = node->GetY();
    if (x < 0 || x >= width_ || y < 0 || y >= height_) return;
    // A second node for the same cell frees the first, so all nodes belong in the grid before
    // neighbours are linked by raw pointer.
    grid_[static_cast<std::size_t>(y * width_ + x)] = std::move(node);
}

MazeNode* MazeSolver::GetNode(int x, int y) const {
    if (x < 0 || x >= width_ || y < 0 || y >= height_) return nullptr;
    return grid_[static_cast<std::size_t>(y * width_ + x)].get();
}

void MazeSolver::VisitNode(MazeNode& node) {
    for (MazeNode* n : node.GetNeighbors()) {
        if (!n->visited && n->distance > node.distance + 1) {
            n->distance = node.distance + 1;
            n->previousNode = &node;
        }
    }
    node.visited = true;
}

void MazeSolver::Solve(MazeNode& startNode, MazeNode& stopNode) {
    unvisitedNodes_.clear();
    for (int x = 0; x < width_; ++x) {
        for (int y = 0; y < height_; ++y) {
            if (MazeNode* n = GetNode(x, y)) {
                n->Reset();
                unvisitedNodes_.push_back(n);
            }
        }
    }
    // These two follow the reset loop because Reset would wipe them.
    startNode.distance = 0;
    stopNode.isStopNode = true;
    for (int round = 0; round < width_ * height_ && !unvisitedNodes_.empty(); ++round) {
        auto best = unvisitedNodes_.begin();
        for (auto it = unvisitedNodes_.begin(); it != unvisitedNodes_.end(); ++it) {
            // The strict comparison keeps the earlier node on a tie, and erasing preserves the
            // order, so equal routes resolve the same way each time.
            if ((*it)->distance < (*best)->distance) best = it;
        }
        MazeNode* node = *best;
        VisitNode(*node);
        unvisitedNodes_.erase(best);
        // A visited node's distance is final, so the rest of the maze need not be searched.
        if (node->isStopNode) break;
    }
}

}  // namespace minigames::maze_chase
