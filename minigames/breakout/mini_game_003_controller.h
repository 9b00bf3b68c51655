#pragma once

#include <array>
#include <functional>

#include "engine/core/vec.h"
#include "engine/core/weak_ref.h"
#include "level/rules/level_controller.h"
#include "minigames/breakout/breakout_grid.h"

namespace engine {
class Object;
class World;
}  // namespace engine
namespace level {
class Jewel;
class LevelState;
}  // namespace level

namespace minigames {
class Missile;
}
namespace themes {
class LoadAnimatedSpriteFromCurrentTheme;
}

namespace minigames::breakout {

class BreakoutBall;
class Paddle;

// The rules of breakout (minigame 3): two marbles, a mirrored grid of bricks, coins and jewel
// pairs built step by step, a new grid whenever the marble falls past the middle with nothing
// left standing, invincibility for collecting all the grid's jewels, and two missiles riding
// carriers that destroy a vulnerable marble. Driven only by the level state's hooks.
class MiniGame003Controller : public level::LevelController {
public:
    static constexpr int STARTING_NUMBER_OF_BALLS = 2;
    static constexpr float MISSILE_TIMER = 25.0f;
    static constexpr float SPAWN_STEP = 0.06f;
    static constexpr engine::Vec2 JEWEL_OFFSET{0.0f, -0.008f};

    // Templates, set by the scene builder: each makes its object at a world position.
    using Template = std::function<engine::Object*(engine::World&, engine::Vec2)>;
    Template brickPrefab, coinPrefab, breakoutBallPrefab, missilePrefab;
    // A carrier `offset` of a cycle along its path.
    std::function<engine::Object*(engine::World&, float offset)> blocksMissileContainerPrefab;
    float coinScale = 1.0f;
    std::array<engine::Vec2, 2> missileLeaderOffsets{engine::Vec2{0.0f, 0.0f}, engine::Vec2{0.0f, -2.18f}};

    // ---- hooks ----------------------------------------------------------------------------
    void OnStartUp() override;
    void OnSecondFrame() override;
    void OnUpdate() override;
    void OffScreenReached(engine::Object& obj) override;
    void CoinCollected(level::ExtraRun& extraRun) override;
    void JewelCollected() override;
    // A missile that met the marble on its own contact (before the marble's query found it).
    void OnMissileCollision(engine::Object& missile, engine::Object& otherObject) override;

    // ---- play -----------------------------------------------------------------------------
    // The drop: a marble 0.25 above the paddle's centre, moving down and to the right.
    void PutBallInPlay();
    void RemoveBallFromPlay();
    void BrickBroken();
    void BallCrossedThreshold();
    void MissileExploded(Missile& missile, bool removeBallFromPlay);
    int GetBallsInPlay() const { return ballsInPlay_; }
    int GetBallsRemaining() const { return ballsRemaining_; }
    void ResetGrid();
    void UpdateNumberOfBalls();

    // ---- for the screen and tests ---------------------------------------------------------
    const BreakoutGrid& grid() const { return grid_; }
    int jewelsCollected() const { return jewelsCollected_; }
    float missileTimer(int slot) const { return missileTimers_[static_cast<std::size_t>(slot)]; }
    Missile* missile(int slot) const { return missiles_[static_cast<std::size_t>(slot)].get(); }
    BreakoutBall* currentBall() const { return currentBall_.get(); }
    Paddle* paddle() const { return paddle_.get(); }
    bool firstReset() const { return firstReset_; }
    bool unhideJewels() const { return unhideJewels_; }

private:
    void CreationStep();
    void PlaceJewels();
    void CreateBrick(int index, int phase);
    void CreateCoin(int index, int phase);
    void FindPaddle();
    int RandomCell();
    engine::World& world() const;

    level::LevelState* state_ = nullptr;
    int ballsRemaining_ = STARTING_NUMBER_OF_BALLS;
    int ballsInPlay_ = 0;
    int jewelsCollected_ = 0;
    BreakoutGrid grid_;
    float spawnTimer_ = 0.0f;
    bool unhideJewels_ = false;
    bool firstReset_ = false;
    bool ended_ = false;
    engine::WeakRef<engine::Object> coinSynchronizer_;
    themes::LoadAnimatedSpriteFromCurrentTheme* coinClock_ = nullptr;  // on coinSynchronizer_
    std::array<engine::WeakRef<engine::Object>, 2> carriers_;
    std::array<engine::WeakRef<Missile>, 2> missiles_;
    std::array<float, 2> missileTimers_{MISSILE_TIMER, 2.0f * MISSILE_TIMER};
    engine::WeakRef<Paddle> paddle_;
    engine::WeakRef<BreakoutBall> currentBall_;
};

}  // namespace minigames::breakout
