#pragma once

#include <climits>
#include <memory>
#include <vector>

namespace minigames::maze_chase {

// One open cell of the maze as the missile's path finder sees it.
class MazeNode {
public:
    MazeNode(int x, int y) : x_(x), y_(y) {}
    void Reset() {
        visited = false;
        distance = INT_MAX;
        previousNode = nullptr;
        isStopNode = false;
    }
    void AddNeighbor(MazeNode* node) { neighbors_.push_back(node); }
    int GetX() const { return x_; }
    int GetY() const { return y_; }
    const std::vector<MazeNode*>& GetNeighbors() const { return neighbors_; }

    bool visited = false;
    int distance = INT_MAX;
    MazeNode* previousNode = nullptr;
    bool isStopNode = false;

private:
    int x_, y_;
    std::vector<MazeNode*> neighbors_;
};

// Shortest paths over the maze's corridors: Dijkstra with unit steps and a linear search for
// the nearest unvisited node, ties going to the node listed first (smaller x, then smaller y).
// Solving from the marble to the missile leaves, in the missile's node, the neighbour one
// step nearer the marble.
class MazeSolver {
public:
    MazeSolver(int width, int height);
    // Takes the node for its cell; the solver owns it.
    void AddNode(std::unique_ptr<MazeNode> node);
    MazeNode* GetNode(int x, int y) const;
    void VisitNode(MazeNode& node);
    void Solve(MazeNode& startNode, MazeNode& stopNode);

private:
    int width_, height_;
    std::vector<std::unique_ptr<MazeNode>> grid_;  // [y * width + x], null for walls
    std::vector<MazeNode*> unvisitedNodes_;
};

}  // namespace minigames::maze_chase
