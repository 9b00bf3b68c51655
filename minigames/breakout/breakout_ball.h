#pragma once

#include <cmath>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace engine::anim {
class ParticleSystem;
}
namespace engine::physics {
class Collider;
class Rigidbody;
}  // namespace engine::physics
namespace engine::render {
class SpriteRenderer;
}

namespace minigames {
class Missile;
}

namespace minigames::breakout {

class MiniGame003Controller;

// The breakout marble. It moves at a constant speed with a movement model of its own: every
// physics step it moves along x, looks for what its box overlaps (walls, bricks, missiles,
// the paddle) and turns, then the same along y. Nothing pushes it; its body only lets coins,
// jewels and the region below the screen notice it. While invincible (all the grid's jewels
// collected) it ploughs through bricks and missiles, glowing red, for 25 s.
class BreakoutBall : public engine::Component {
public:
    static constexpr float INVINCIBILITY_TIMER = 25.0f;

    // Configured.
    engine::Object* yellowBallSprite = nullptr;
    engine::Object* redBallSprite = nullptr;
    engine::Object* flames = nullptr;
    engine::render::SpriteRenderer* flameSprite = nullptr;
    engine::anim::ParticleSystem* invincibilityParticles = nullptr;
    engine::physics::Rigidbody* body = nullptr;
    MiniGame003Controller* levelController = nullptr;

    // Units per second; starts down and to the right.
    engine::Vec2 velocity{3.0f, -3.0f};

    void SetInvincible();
    void SetVulernable();
    bool IsInvincible() const { return invincible_; }
    float GetInvincibilityTimer() const { return invincibilityTimer_; }
    bool IsDestroyed() const { return destroyed_; }
    static float GetSpeed();
    bool IsAboveThreshold() const;
    engine::Vec2 GetNewPosition() const { return newPosition_; }
    // A missile hit the marble from its side (the missile's own contact came first).
    void MissileHit(Missile& missile);
    // Puts the marble at a world point (its movement goes on from there).
    void PlaceAt(engine::Vec2 position);
    // One physics step of movement of `seconds` (FixedUpdate runs it with the fixed step).
    void Move(float seconds);

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    struct Found {
        bool left = false, right = false, top = false;
        bool brick = false, missile = false;
        bool paddleRight = false, paddleLeft = false;  // marble right / left of the paddle
        float paddleOffset = 0.0f;                     // 0 centre .. 1 edge
    };
    bool HandleHorizontalMovement(float dx);
    void HandleVerticalMovement(float dy, bool alreadyHitPaddle);
    Found Query(bool horizontal);
    bool HandleBrickCollision(engine::Object& obj);
    bool ExplodeMissile(engine::Object& obj);
    void BounceLeft() { velocity.x = -std::abs(velocity.x); }
    void BounceRight() { velocity.x = std::abs(velocity.x); }
    void BounceDown() { velocity.y = -std::abs(velocity.y); }
    void PlayHitSoundEffect(float volume);
    void SetPosition();
    void DestroyBall();
    void UpdateFlames();

    engine::Vec2 newPosition_;
    bool destroyed_ = false;
    bool invincible_ = false;
    float invincibilityTimer_ = 0.0f;
    float flashingSpeed_ = 0.0f;
    float flashingPhase_ = 0.0f;
};

}  // namespace minigames::breakout
