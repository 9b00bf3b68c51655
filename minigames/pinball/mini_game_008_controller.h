#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/vec.h"
#include "engine/core/weak_ref.h"
#include "engine/input/touch.h"
#include "level/rules/level_controller.h"

namespace engine {
class Object;
class World;
}  // namespace engine
namespace level {
class ExtraRun;
class LevelState;
}  // namespace level

namespace themes {
class LoadAnimatedSpriteFromCurrentTheme;
}

namespace minigames::pinball {

class Minigame008Tutorial;
class PinballCard;
class PinballGrabber;

// The rules of pinball (minigame 8): three chrome marbles served one at a time, the flippers
// worked by touches on the lower half of the screen (or the arrows / A and D), the jewel-and-coin
// cycle, and the card match that puts an extra marble on the table. Driven by the level
// state's hooks; the table's parts are components of their own.
class MiniGame008Controller : public level::LevelController {
public:
    static constexpr int NUMBER_OF_BALLS = 3;
    static constexpr int JEWEL_PHASE_COLLECTING_JEWELS = 0;
    static constexpr int JEWEL_PHASE_CREATING_COINS = 1;
    static constexpr int JEWEL_PHASE_COLLECTING_COINS = 2;
    static constexpr int JEWEL_PHASE_RESETTING_JEWELS = 3;
    static constexpr float PHASE_STEP = 0.06f;
    // World x left of which a touch works the left flipper.
    static constexpr float LEFT_SIDE_X = -0.115f;

    using Template = std::function<engine::Object*(engine::World&, engine::Vec2)>;
    Template chromePinballPrefab, yellowPinballPrefab, redPinballPrefab, coinPrefab;
    engine::Vec2 ballStartPosition{1.36f, -0.55f};
    engine::Vec2 extraBallStartPosition{-1.204f, 2.985f};
    float coinScale = 1.6f;

    // ---- hooks ----------------------------------------------------------------------------
    void OnAwake() override;
    void OnStartUp() override;
    void OnUpdate() override;
    void OffScreenReached(engine::Object& obj) override;

    // ---- parts register ------------------------------------------------------------------
    void SetPinballGrabber(PinballGrabber* grabber);
    void SetMinigame008Tutorial(Minigame008Tutorial* tutorial);
    void SetCard(int index, PinballCard* card);
    void CardFlipped(int index);
    void PinballExitedStartArea();

    bool IsLeftPaddleDown() const { return leftPaddleDown_; }
    bool IsRightPaddleDown() const { return rightPaddleDown_; }
    bool IsCardMatchInProgress() const { return cardMatchInProgress_; }
    int GetBallsRemaining() const { return ballsRemaining_; }
    int GetBallsInPlay() const { return ballsInPlay_; }
    int jewelPhase() const { return jewelPhase_; }
    const std::vector<engine::WeakRef<level::ExtraRun>>& coins() const { return coins_; }
    static const std::array<engine::Vec2, 6>& CoinLayout();

private:
    void CreateNewBall();
    void CreateExtraBall(int value);
    void UpdateInputs();
    void HandleJewelUpdates();
    void HandleCardUpdates();
    bool AllJewelsCollected() const;
    bool AllCoinsCollected() const;
    bool CardsAreAvailable() const;
    bool AnyCardTransitioning() const;
    bool TouchOverLeftSide(const engine::input::Touch& touch) const;
    bool TouchOverBottom(const engine::input::Touch& touch) const;
    bool TouchOverLeftStartArea(const engine::input::Touch& touch) const;
    bool TouchOverRightStartArea(const engine::input::Touch& touch) const;
    engine::Vec2 WorldOf(const engine::input::Touch& touch) const;
    void UpdateNumberOfBalls();
    engine::World& world() const;

    level::LevelState* state_ = nullptr;
    bool leftPaddleDown_ = false, rightPaddleDown_ = false;
    bool touchLeft_ = false, touchRight_ = false;  // held by a finger
    std::array<engine::WeakRef<PinballCard>, 3> cards_;
    bool cardMatchInProgress_ = false;
    std::array<bool, 2> cardMatchResponsePhases_{};
    int matchedValue_ = 0;
    float phaseTimer_ = 0.0f;
    int jewelPhase_ = JEWEL_PHASE_COLLECTING_JEWELS;
    float jewelPhaseTimer_ = 0.0f;
    std::vector<engine::WeakRef<level::ExtraRun>> coins_;
    themes::LoadAnimatedSpriteFromCurrentTheme* coinClock_ = nullptr;  // on the cycle's first coin
    int nextIndex_ = 0;
    int ballsRemaining_ = NUMBER_OF_BALLS;
    int ballsInPlay_ = 0;
    bool ended_ = false;
    engine::WeakRef<PinballGrabber> grabber_;
    engine::WeakRef<Minigame008Tutorial> tutorial_;
};

}  // namespace minigames::pinball
