#pragma once

#include <array>
#include <functional>

#include "engine/core/vec.h"
#include "engine/core/weak_ref.h"
#include "level/rules/level_controller.h"
#include "minigames/marble_strike/marble_strike_rules.h"

namespace engine {
class Object;
class World;
}  // namespace engine
namespace engine::ui {
class Slider;
}
namespace level {
class LevelState;
}
namespace minigames {
class Missile;
}
namespace themes {
class LoadAnimatedSpriteFromCurrentTheme;
}

namespace minigames::marble_strike {

class MarbleStrikeForceSlider;
class MissileCarrierTrack;
class Minigame002Tutorial;
class StrikeBall;

// The marble strike (minigame 2): aim with the direction slider, strike with the strength
// slider, and the marble slides up into a mirrored field of coins. Missiles ride carriers to
// and fro; one that touches the marble takes it. Three marbles; clearing a round's coins
// brings the next round with a missile more (up to three) and, from the fourth, faster
// carriers; all jewels blow up every missile until the next round.
class MiniGame002Controller : public level::LevelController {
public:
    static constexpr float COIN_INTERVAL = 0.06f;
    static constexpr float KEY_TURN_SPEED = 40.0f;    // degrees per second while an arrow is held
    static constexpr float KEY_CHARGE_SECONDS = 1.2f;  // Space held from 0 to full strength

    using Template = std::function<engine::Object*(engine::World&, engine::Vec2)>;
    Template strikeBallPrefab, coinPrefab, missilePrefab;
    engine::Object* strikeGuide = nullptr;
    std::array<MissileCarrierTrack*, 2> carriers{};
    engine::Vec2 strikeBallStartPosition{0.0f, -0.54f};
    float coinScale = 1.0f;  // the theme's coin is drawn at the size a field coin has

    void OnStartUp() override;
    void OnSecondFrame() override;
    void OnUpdate() override;
    void CoinCollected(level::ExtraRun& extraRun) override;
    void JewelCollected() override;
    void OnMissileCollision(engine::Object& missile, engine::Object& otherObject) override;

    void StrikeAngleChanged(float degrees);
    void Strike(float relativeForce, float maxForce);
    void ResetStrike();
    void SetResetTimer(float seconds) { resetTimer_ = seconds; }
    void SetDirectionSlider(engine::ui::Slider* slider) { directionSlider_ = slider; }
    void SetForceSlider(engine::ui::Slider* slider, MarbleStrikeForceSlider* control) {
        forceSlider_ = slider;
        forceControl_ = control;
    }
    void SetTutorial(Minigame002Tutorial* tutorial) { tutorial_ = tutorial; }
    Minigame002Tutorial* GetTutorial() const { return tutorial_; }
    void HideThemePreviewButton();
    void HideControls();
    void UpdateNumberOfBalls();

    const MarbleStrikeRules& rules() const { return rules_; }
    StrikeBall* CurrentBall() const { return currentBall_.get(); }
    Missile* MissileInSlot(int slot) const;
    float strikeAngle() const { return strikeAngle_; }
    bool ControlsShown() const;

private:
    void ResetJewels(const std::array<int, MarbleStrikeRules::JEWEL_PAIRS>& cells);
    void CreateMissile(int slot);
    void NewBall();
    engine::World& world() const;

    level::LevelState* state_ = nullptr;
    MarbleStrikeRules rules_;
    float coinCreationTimer_ = COIN_INTERVAL;
    float resetTimer_ = 0.0f;
    float strikeAngle_ = 0.0f;
    int jewelsCollected_ = 0;
    bool ended_ = false;
    themes::LoadAnimatedSpriteFromCurrentTheme* coinSynchronizer_ = nullptr;
    engine::WeakRef<StrikeBall> currentBall_;
    std::array<engine::WeakRef<Missile>, MarbleStrikeRules::NUM_MISSILES> missiles_{};
    engine::ui::Slider* directionSlider_ = nullptr;
    engine::ui::Slider* forceSlider_ = nullptr;
    MarbleStrikeForceSlider* forceControl_ = nullptr;
    Minigame002Tutorial* tutorial_ = nullptr;
};

}  // namespace minigames::marble_strike
