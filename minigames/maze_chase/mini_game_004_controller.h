#pragma once

#include <functional>
#include <memory>

#include "engine/core/vec.h"
#include "engine/core/weak_ref.h"
#include "level/rules/level_controller.h"
#include "minigames/maze_chase/maze_solver.h"

namespace engine {
class Object;
class World;
}  // namespace engine
namespace level {
class LevelState;
}
namespace minigames {
class Missile;
}
namespace themes {
class LoadAnimatedSpriteFromCurrentTheme;
}

namespace minigames::maze_chase {

class Maze;
class MazePhysicsBall;

// The rules of the maze chase (minigame 4): three marbles rolled through the turning maze, a
// missile that follows the shortest corridor path to the marble and speeds up every 5 s, coins
// that refill when all are taken, and jewels that bring out a big coin worth ten.
class MiniGame004Controller : public level::LevelController {
public:
    static constexpr int PHASE_WAITING = 0, PHASE_PLAYING = 1, PHASE_DESTROYED = 2, PHASE_RESET = 3;
    static constexpr int NUMBER_OF_BALLS = 3;
    static constexpr int MISSILE_START_FRAMES_PER_CELL = 50;
    static constexpr int MISSILE_MIN_FRAMES_PER_CELL = 10;
    static constexpr float MISSILE_SECONDS_PER_SPEEDUP = 5.0f;

    // Templates set by the scene builder; positions are in the maze's frame, under `parent`.
    using Template = std::function<engine::Object*(engine::World&, engine::Object* parent, engine::Vec2)>;
    Template mazePrefab, mazeCellPrefab, coinPrefab, jewelPrefab, mazeBallPrefab, missilePrefab;
    engine::Vec2 ballStartPosition{0.0f, 1.125f};
    float bigCoinScale = 3.0f;

    void OnStartUp() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void CoinCollected(level::ExtraRun& extraRun) override;
    void JewelCollected() override;
    void OnMissileCollision(engine::Object& missile, engine::Object& otherObject) override;

    bool AllowRotation() const;
    int playPhase() const { return playPhase_; }
    int GetBallsRemaining() const { return ballsRemaining_; }
    int missileFramesPerCell() const { return missileFramesPerCell_; }
    int coinsInPlay() const { return coinsInPlay_; }
    bool bigCoinInPlay() const { return bigCoinInPlay_; }
    engine::Vec2 missileTargetCell() const { return {static_cast<float>(targetX_), static_cast<float>(targetY_)}; }
    Maze* maze() const { return maze_.get(); }
    MazePhysicsBall* ball() const { return ball_.get(); }
    const MazeSolver& solver() const { return *solver_; }

    // The solver over the layout's open cells, neighbours west, east, north, south.
    static std::unique_ptr<MazeSolver> SetupMazeSolver();
    // Steps to the missile's next cell from `target`, solving from the marble's cell; false
    // when either cell has no node or they are the same.
    static bool NextMissileCell(MazeSolver& solver, int ballX, int ballY, int targetX, int targetY, int& nextX,
                                int& nextY);

private:
    void ResetBoard();
    void InstantiateBall();
    void InstantiateMissile();
    void UpdateMissileRotation(int newDirection);
    void UpdateNumberOfBalls();
    engine::World& world() const;

    level::LevelState* state_ = nullptr;
    std::unique_ptr<MazeSolver> solver_;
    engine::WeakRef<Maze> maze_;
    engine::Object* mazeObject_ = nullptr;
    themes::LoadAnimatedSpriteFromCurrentTheme* coinClock_ = nullptr;  // on a coin far outside
    engine::WeakRef<MazePhysicsBall> ball_;
    engine::WeakRef<Missile> missile_;
    int ballsRemaining_ = NUMBER_OF_BALLS;
    int playPhase_ = PHASE_WAITING;
    float destroyedTimer_ = 0.0f;
    int resetCountdown_ = 0;
    bool bigCoinInPlay_ = false;
    int coinsInPlay_ = 0, jewelsInPlay_ = 0, maxCoins_ = 0;
    bool isFirstReset_ = true;
    bool ended_ = false;
    int targetX_ = 15, targetY_ = 13;
    float missileSpeedTimer_ = MISSILE_SECONDS_PER_SPEEDUP;
    bool missileRotating_ = false;
    int missileDirection_ = 0;
    int missileFramesPerCell_ = MISSILE_START_FRAMES_PER_CELL;
    int missileCurrentFrames_ = 0;
    float missileRotationFrom_ = 0.0f, missileRotationTo_ = 0.0f;
    engine::Vec2 missilePositionFrom_, missilePositionTo_;
};

}  // namespace minigames::maze_chase
