// The maze chase: the layout's numbers, the missile's path finder checked as properties
// (always a shortest path, the same moves for the same seed, ties to the smaller x then y),
// and the game in its scene.
#include <gtest/gtest.h>

#include <deque>
#include <random>

#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "minigames/hub/missile.h"
#include "minigames/maze_chase/maze.h"
#include "minigames/maze_chase/maze_layout.h"
#include "minigames/maze_chase/maze_physics_ball.h"
#include "minigames/maze_chase/maze_scene.h"
#include "minigames/maze_chase/mini_game_004_controller.h"
#include "minigames/maze_chase/minigame_004_tutorial.h"
#include "tests/minigames/minigame_fixture.h"

namespace minigames::test {
namespace {

using maze_chase::MazeLayout;
using maze_chase::MiniGame004Controller;
using engine::Vec2;
using engine::input::Key;

// Breadth-first distances from a cell over open cells: the reference the solver is held to.
std::vector<int> Distances(int fromX, int fromY) {
    // One entry for each cell of the 16 by 16 grid, at y * 16 + x. The value -1 means not reached,
    // and it also serves as the visited mark.
    std::vector<int> d(256, -1);
    std::deque<std::pair<int, int>> queue{{fromX, fromY}};
    d[static_cast<std::size_t>(fromY * 16 + fromX)] = 0;
    while (!queue.empty()) {
        auto [x, y] = queue.front();
        queue.pop_front();
        const int dx[4] = {-1, 1, 0, 0}, dy[4] = {0, 0, -1, 1};
        for (int k = 0; k < 4; ++k) {
            int nx = x + dx[k], ny = y + dy[k];
            // The open-cell test must come first: from x = 0 the left neighbour is -1, and only
            // its refusal outside the grid keeps the index from being used.
            if (!MazeLayout::CellIsWhiteSpace(nx, ny) || d[static_cast<std::size_t>(ny * 16 + nx)] >= 0) continue;
            // The distance is set when a cell is queued, not when it is taken out, so no cell
            // enters the queue twice.
            d[static_cast<std::size_t>(ny * 16 + nx)] = d[static_cast<std::size_t>(y * 16 + x)] + 1;
            queue.emplace_back(nx, ny);
        }
    }
    return d;
}

TEST(MazeLayoutRules, HoldsItsWallsCoinsAndJewelsAllConnected) {
    int walls = 0, open = 0, coins = 0, jewels = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            std::uint8_t c = MazeLayout::At(x, y);
            // Each comparison adds 0 or 1, so walls and open cells together must make 256, here
            // 100 and 156.
            walls += c == MazeLayout::WALL;
            open += c != MazeLayout::WALL;
            coins += c == MazeLayout::COIN;
            jewels += c == MazeLayout::JEWEL;
        }
    }
    EXPECT_EQ(walls, 100);
    EXPECT_EQ(open, 156);
    EXPECT_EQ(coins, 24);
    EXPECT_EQ(jewels, 8);
    // A search from one open cell that reaches all 156 proves that no coin or jewel is walled in.
    std::vector<int> d = Distances(7, 0);
    int reached = 0;
    for (int v : d) reached += v >= 0;
    EXPECT_EQ(reached, 156);
    // Edge and middle cells go to world coordinates and back, so a rounding slip in either
    // direction would show as a neighbouring cell.
    for (int x : {0, 7, 15}) {
        for (int y : {0, 8, 15}) {
            Vec2 p = MazeLayout::GetWorldCoordinates(x, y);
            EXPECT_EQ(MazeLayout::GetCellX(p.x), x);
            EXPECT_EQ(MazeLayout::GetCellY(p.y), y);
        }
    }
}

TEST(MazeSolverRules, TheMissileAlwaysStepsAlongAShortestPath) {
    auto solver = MiniGame004Controller::SetupMazeSolver();
    std::mt19937 random(4);
    std::vector<std::pair<int, int>> openCells;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (MazeLayout::CellIsWhiteSpace(x, y)) openCells.emplace_back(x, y);
    for (int trial = 0; trial < 300; ++trial) {
        auto [bx, by] = openCells[random() % openCells.size()];
        auto [mx, my] = openCells[random() % openCells.size()];
        // Distances are measured from the marble, so the entry at the missile's cell is the number
        // of steps it still has to go. A missile 9 steps away must move to a cell marked 8.
        std::vector<int> d = Distances(bx, by);
        int nx = 0, ny = 0;
        bool moved = MiniGame004Controller::NextMissileCell(*solver, bx, by, mx, my, nx, ny);
        // When both share a cell there is no next step, and the solver reports that by returning
        // false.
        if (bx == mx && by == my) {
            EXPECT_FALSE(moved);
            continue;
        }
        ASSERT_TRUE(moved);
        // A sum of exactly 1 rules out standing still, diagonal moves and jumps.
        EXPECT_EQ(std::abs(nx - mx) + std::abs(ny - my), 1) << "a neighbouring cell";
        EXPECT_EQ(d[static_cast<std::size_t>(ny * 16 + nx)], d[static_cast<std::size_t>(my * 16 + mx)] - 1)
            << "one step nearer the marble from (" << mx << "," << my << ")";
    }
}

TEST(MazeSolverRules, TheSameChaseGivesTheSameMoves) {
    auto walk = [](unsigned seed) {
        // Every walk builds its own solver, so two equal walks cannot owe their likeness to state
        // left over from the first.
        auto solver = MiniGame004Controller::SetupMazeSolver();
        std::mt19937 random(seed);
        int mx = 15, my = 13;
        std::vector<int> moves;
        for (int step = 0; step < 60; ++step) {
            // The marble hops at random between (7, 0) and (8, 0), so the missile chases a moving
            // target.
            int bx = 7 + static_cast<int>(random() % 2), by = 0;
            int nx, ny;
            // The walk ends early when the missile stands on the marble's cell, and after 60 steps
            // otherwise.
            if (!MiniGame004Controller::NextMissileCell(*solver, bx, by, mx, my, nx, ny)) break;
            // With y below 16 each cell gets its own number; the start cell (15, 13) would be 253.
            moves.push_back(nx * 16 + ny);
            mx = nx;
            my = ny;
        }
        return moves;
    };
    EXPECT_EQ(walk(9), walk(9));
    // Without this check, two walks that never moved would compare equal and pass.
    EXPECT_FALSE(walk(9).empty());
}

TEST(MazeSolverRules, BetweenEquallyShortWaysTheSmallerXThenYIsTaken) {
    // From (4, 6) towards a marble at (4, 8): west via (3, ...) and east via (5, ...) tie only
    // if both are open; the solver must pick the branch whose next cell comes first.
    auto solver = MiniGame004Controller::SetupMazeSolver();
    // Here (x, y) is the marble and (tx, ty) the missile; every pair of open cells is visited.
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            if (!MazeLayout::CellIsWhiteSpace(x, y)) continue;
            for (int ty = 0; ty < 16; ++ty) {
                for (int tx = 0; tx < 16; ++tx) {
                    if (!MazeLayout::CellIsWhiteSpace(tx, ty) || (tx == x && ty == y)) continue;
                    // Only when the marble is two cells away: check the rule on every such pair.
                    if (std::abs(tx - x) + std::abs(ty - y) != 2) continue;
                    std::vector<int> d = Distances(x, y);
                    // The cells are two apart on the grid, but walls can make the way longer, so
                    // the length is taken from the search and not assumed to be 2.
                    int best = d[static_cast<std::size_t>(ty * 16 + tx)];
                    std::vector<std::pair<int, int>> choices;
                    const int dx[4] = {-1, 1, 0, 0}, dy[4] = {0, 0, -1, 1};
                    for (int k = 0; k < 4; ++k) {
                        int nx = tx + dx[k], ny = ty + dy[k];
                        // Keeps each neighbour that lies on some shortest path, which is every
                        // cell one step nearer the marble.
                        if (MazeLayout::CellIsWhiteSpace(nx, ny) && d[static_cast<std::size_t>(ny * 16 + nx)] == best - 1)
                            choices.emplace_back(nx, ny);
                    }
                    // A single choice is no tie and says nothing about the rule.
                    if (choices.size() < 2) continue;
                    // Pairs sort by x and then by y, which is the rule itself. With the marble at
                    // (5, 7) and the missile at (4, 6), both ways being open, the choices (5, 6)
                    // and (4, 7) put (4, 7) in front.
                    std::sort(choices.begin(), choices.end());
                    int nx, ny;
                    ASSERT_TRUE(MiniGame004Controller::NextMissileCell(*solver, x, y, tx, ty, nx, ny));
                    EXPECT_EQ(std::make_pair(nx, ny), choices.front()) << tx << "," << ty;
                }
            }
        }
    }
}

// Builds the maze straight into the world and hands out its controller, through which the tests
// read the phase, the turning and the missile.
class MazeScene : public MinigameFixture {
protected:
    MiniGame004Controller& Build() {
        maze_chase::BuildMazeScene(runtime->world(), MinigameFrameOptions{});
        Frames(2);
        auto* c = dynamic_cast<MiniGame004Controller*>(State().levelController.get());
        EXPECT_NE(c, nullptr);
        return *c;
    }
};

TEST_F(MazeScene, WaitsForTheFirstTouchThenTheDragTurnsTheMaze) {
    MiniGame004Controller& c = Build();
    EXPECT_EQ(c.GetBallsRemaining(), 2);
    EXPECT_EQ(c.coinsInPlay(), 24);
    EXPECT_EQ(State().jewels.size(), 8u);
    EXPECT_EQ(c.playPhase(), MiniGame004Controller::PHASE_WAITING);
    EXPECT_EQ(runtime->time().targetFrameRate(), 60);
    engine::Object* pointer = runtime->world().FindByName("TutorialPointer");
    ASSERT_NE(pointer, nullptr);
    EXPECT_TRUE(pointer->activeSelf());
    // Half a second untouched: the missile must still be in its start column, since the chase
    // waits for the player.
    Frames(30);
    Vec2 start = c.missileTargetCell();
    EXPECT_EQ(start.x, 15.0f);
    input->FingerDown(0, Screen({0.0f, -1.8f}));
    Frames(1);
    input->FingerMove(0, Screen({1.0f, -1.8f}));
    Frames(1);
    EXPECT_EQ(c.playPhase(), MiniGame004Controller::PHASE_PLAYING);
    // Dragging 1.0 to the right sets a target of -45 degrees at once. The maze itself follows over
    // the next frames, which is why its own angle is checked only 30 frames later and with a wider
    // tolerance.
    EXPECT_NEAR(c.maze()->GetTargetRotation(), -45.0f, 0.5f);
    Frames(1);
    EXPECT_FALSE(pointer->activeSelf());  // the hint goes with the first touch, for good
    EXPECT_TRUE(Store().GetFlag(maze_chase::Minigame004Tutorial::TUTORIAL_DATA_POINT,
                                maze_chase::Minigame004Tutorial::TUTORIAL_FLAG_BIT));
    Frames(30);
    EXPECT_NEAR(c.maze()->GetMazeRotation(), -45.0f, 1.0f);
    input->FingerUp(0, Screen({1.0f, -1.8f}));
    // A second and a half of play, enough for the missile to move off (15, 13).
    Frames(90);
    // The missile left its start cell after the marble.
    EXPECT_FALSE(c.missileTargetCell().x == 15.0f && c.missileTargetCell().y == 13.0f);
}

TEST_F(MazeScene, TheMissileSpeedsUpEveryFiveSecondsAndTheThirdCatchEndsTheGame) {
    MiniGame004Controller& c = Build();
    Press(Key::Left);
    ASSERT_EQ(c.playPhase(), MiniGame004Controller::PHASE_PLAYING);
    // Five seconds at 60 frames each, with ten frames to spare. Speed is kept as frames per cell,
    // so a faster missile shows as a smaller number, here 2 less.
    Frames(60 * 5 + 10);
    EXPECT_EQ(c.missileFramesPerCell(), MiniGame004Controller::MISSILE_START_FRAMES_PER_CELL - 2);
    // Three marbles are the one in play and the two in reserve. The wait accepts either ending,
    // because the third catch completes the level.
    for (int marble = 0; marble < 3; ++marble) {
        // Hold the maze still and wait for the missile to reach the marble.
        ASSERT_TRUE(StepUntil([&] { return c.playPhase() == MiniGame004Controller::PHASE_DESTROYED ||
                                           State().IsLevelComplete(); }, 120.0f)) << marble;
        // After the first two catches the maze is level again, the missile is back at its starting
        // speed, and the game waits for a key before the chase resumes.
        if (marble < 2) {
            ASSERT_TRUE(StepUntil([&] { return c.playPhase() == MiniGame004Controller::PHASE_WAITING; }, 4.0f));
            EXPECT_NEAR(c.maze()->GetMazeRotation(), 0.0f, 0.01f);
            EXPECT_EQ(c.missileFramesPerCell(), MiniGame004Controller::MISSILE_START_FRAMES_PER_CELL);
            Press(Key::Right);
        }
    }
    EXPECT_TRUE(State().IsLevelComplete());
    // The game runs at 60 frames a second only while it is played, and its end puts the rate back
    // to 30.
    EXPECT_EQ(runtime->time().targetFrameRate(), 30);
}

}  // namespace
}  // namespace minigames::test
