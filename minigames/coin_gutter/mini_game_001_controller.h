#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/vec.h"
#include "engine/core/weak_ref.h"
#include "level/rules/level_controller.h"
#include "minigames/coin_gutter/coin_gutter_rules.h"

namespace engine {
class Object;
class World;
}  // namespace engine
namespace level {
class ExtraRun;
class HaltedObject;
class LevelState;
}  // namespace level
namespace minigames {
class Missile;
}
namespace themes {
class LoadAnimatedSpriteFromCurrentTheme;
}

namespace minigames::coin_gutter {

// The coin gutter (minigame 1): the marble is slid along the top of the peg board and dropped
// with Go; it falls through the pegs collecting coins. Board coins come in pairs that refill
// when both are taken, each side has a gutter of five that refills once emptied, and two
// missiles wait at the foot: touching one costs a life, and the game ends with the run in
// which the third is lost. All jewels bring out a big coin worth ten. Runs cost nothing.
class MiniGame001Controller : public level::LevelController {
public:
    static constexpr float COIN_INTERVAL = 0.06f;
    // A drop whose marble has come to rest (wedged somewhere on the board) for this long ends
    // as if it had left the board: no run may hang the game.
    static constexpr float STALL_SECONDS = 2.5f;
    static constexpr float STALL_SPEED = 0.05f;
    static constexpr float KEY_SLIDE_SPEED = 1.6f;  // world units per second while an arrow is held

    // Templates set by the scene builder: world positions (the scene's scale applied).
    using Template = std::function<engine::Object*(engine::World&, engine::Vec2)>;
    Template coinPrefab, missilePrefab, coinBonusPrefab;
    // Board units to world: the board is `boardScale` world units across, centred on `boardCentre`.
    float boardScale = 2.6f;
    engine::Vec2 boardCentre{0.0f, 0.0f};
    engine::Vec2 missilePosition1{-0.246f, -1.03f}, missilePosition2{0.253f, -1.03f};
    engine::Vec2 bigCoinPosition{0.0f, -1.061f};
    float missileScale = 0.8f, bigCoinScale = 2.5f;

    void OnStartUp() override;
    void OnSecondFrame() override;
    void OnStartRun() override;
    void OnStopRun() override;
    void OnUpdate() override;
    void OffScreenReached(engine::Object& obj) override;
    void CoinCollected(level::ExtraRun& extraRun) override;
    void JewelCollected() override;
    void OnMissileCollision(engine::Object& missile, engine::Object& otherObject) override;

    int GetBallsRemaining() const { return rules_.ballsRemaining(); }
    void UpdateNumberOfBalls();
    void SelectPegboardBall();
    // Slides the aimed marble by `dx` world units within its range.
    void MoveBallSlightly(float dx);
    const CoinGutterRules& rules() const { return rules_; }
    bool IsCreatingCoins() const { return allowCreatingCoins_; }
    bool BigCoinInPlay() const { return bigCoin_.get() != nullptr; }
    level::ExtraRun* BigCoin() const { return bigCoin_.get(); }
    level::ExtraRun* CoinInSlot(int slot) const;
    Missile* MissileOnSide(int side) const;
    engine::Vec2 ToWorld(engine::Vec2 board) const { return boardCentre + board * boardScale; }

private:
    level::HaltedObject* Marble() const;
    void InstantiateCoin(const CoinGutterRules::Creation& c);
    void InstantiateMissile(int side);
    void InstantiateBigCoin();
    void DestroyLater(level::ExtraRun& coin);
    void WatchForStall(float dt);
    engine::World& world() const;

    level::LevelState* state_ = nullptr;
    CoinGutterRules rules_;
    float coinTimer_ = COIN_INTERVAL;
    float stallTimer_ = 0.0f;
    bool allowCreatingCoins_ = true;
    bool ended_ = false;
    int jewelsCollected_ = 0;
    themes::LoadAnimatedSpriteFromCurrentTheme* coinSynchronizer_ = nullptr;
    std::array<engine::WeakRef<level::ExtraRun>, CoinGutterRules::NUM_SLOTS> coins_{};
    engine::WeakRef<level::ExtraRun> bigCoin_;
    engine::WeakRef<Missile> leftMissile_, rightMissile_;
};

}  // namespace minigames::coin_gutter
