/*
 * Moves the marble and resolves what it meets. FixedUpdate passes the step to Move, which cuts it
 * into short pieces; a piece moves along x, queries the overlaps and turns, then does the same
 * along y. Query is more than a lookup: it breaks bricks and explodes missiles while collecting
 * its findings, and the two movement handlers choose the bounce from the result. Movement works on
 * newPosition_ and copies it to the transform. Invincibility is counted down in Update, but its
 * flames are updated in the fixed step.
 */
#include "minigames/breakout/breakout_ball.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/particle_system.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/breakout/breakout_tuning.h"
#include "minigames/breakout/brick.h"
#include "minigames/breakout/mini_game_003_controller.h"
#include "minigames/hub/minigame_effects.h"
#include "minigames/hub/missile.h"

namespace minigames::breakout {

namespace t = tuning;
using engine::Vec2;

float BreakoutBall::GetSpeed() {
    return t::BALL_SPEED;
}

void BreakoutBall::Awake() {
    velocity = {3.0f, -3.0f};
    // The start point comes from the transform, so the object must be in place before it wakes.
    newPosition_ = transform().position().xy();
    destroyed_ = invincible_ = false;
    invincibilityTimer_ = 0.0f;
}

bool BreakoutBall::IsAboveThreshold() const {
    return newPosition_.y > t::THRESHOLD_Y;
}

void BreakoutBall::SetPosition() {
    transform().SetPosition({newPosition_.x, newPosition_.y, 0.0f});
}

// Sets the stored position and the transform together. Moving the transform alone would be undone
// by the next move, which starts from newPosition_.
void BreakoutBall::PlaceAt(Vec2 position) {
    newPosition_ = position;
    SetPosition();
}

void BreakoutBall::FixedUpdate() {
    Move(runtime().time().fixedDeltaTime());
    if (invincible_) UpdateFlames();
}

void BreakoutBall::Move(float seconds) {
    // The longer axis sets the number of pieces: a move of 2.5 times MAX_SUB_MOVE is cut into 3,
    // so the marble cannot skip over a thin brick in one jump. A marble at rest would give 0
    // pieces, and the lower bound of 1 avoids dividing by that.
    float longest = std::max(std::abs(velocity.x), std::abs(velocity.y)) * seconds;
    int pieces = std::max(1, static_cast<int>(std::ceil(longest / t::MAX_SUB_MOVE)));
    // A piece is a length of time, not a distance, so a turn made in one piece already steers the
    // next.
    float piece = seconds / static_cast<float>(pieces);
    for (int i = 0; i < pieces && !destroyed_; ++i) {
        bool wasAbove = IsAboveThreshold();
        bool hitPaddle = HandleHorizontalMovement(velocity.x * piece);
        HandleVerticalMovement(velocity.y * piece, hitPaddle);
        // Compared for each piece, and reported only on the way down. A marble destroyed in this
        // piece reports nothing.
        if (!destroyed_ && wasAbove && !IsAboveThreshold() && levelController) {
            levelController->BallCrossedThreshold();
        }
    }
}

BreakoutBall::Found BreakoutBall::Query(bool horizontal) {
    Found found;
    auto& physics = engine::physics::PhysicsWorld::Of(runtime());
    std::vector<engine::physics::Collider*> hits = physics.OverlapBoxAll(
        newPosition_, t::BALL_BOX, 0.0f, engine::physics::LayerBit(t::LAYER_FIELD));
    for (engine::physics::Collider* c : hits) {
        engine::Object& o = c->object();
        if (o.CompareTag("Frame.Right")) {
            found.right = true;
        } else if (o.CompareTag("Frame.Left")) {
            found.left = true;
        } else if (o.CompareTag("Frame.Top")) {
            found.top = true;
        } else if (o.CompareTag(Brick::TAG)) {
            found.brick = HandleBrickCollision(o);
        } else if (o.CompareTag(Missile::TAG)) {
            found.missile = ExplodeMissile(o);
        } else if (o.CompareTag("Paddle")) {
            engine::Rect box = c->bounds();
            float paddleX = o.transform().position().x;
            float halfPaddle = box.width * 0.5f;
            bool right = newPosition_.x > paddleX;
            // The x pass pushes the marble out beside the paddle: with a paddle 1.0 wide centred
            // at 0 and a marble box 0.2 wide, it lands at 0.6 or -0.6. Only newPosition_ changes
            // here; the transform follows in the y pass.
            if (horizontal) {
                float half = halfPaddle + t::BALL_BOX.x * 0.5f;
                float centre = box.x + halfPaddle;
                newPosition_.x = right ? centre + half : centre - half;
            } else if (halfPaddle > 0.0f) {
                // A marble 0.25 from the centre of a paddle with half width 0.5 gives 0.5. A
                // paddle without width keeps the offset at 0 instead of dividing by it.
                found.paddleOffset = std::clamp(std::abs(newPosition_.x - paddleX) / halfPaddle, 0.0f, 1.0f);
            }
            (right ? found.paddleRight : found.paddleLeft) = true;
        }
    }
    return found;
}

bool BreakoutBall::HandleHorizontalMovement(float dx) {
    if (destroyed_) return false;
    newPosition_.x += dx;
    SetPosition();
    Found f = Query(true);
    // Wall bounces set the sign of the velocity rather than flip it, so a marble still overlapping
    // the wall in the next piece keeps heading away. Walls come before bricks and the paddle, so
    // one pass turns the marble once.
    if (f.left) {
        BounceRight();
        PlayHitSoundEffect(0.75f);
    } else if (f.right) {
        BounceLeft();
        PlayHitSoundEffect(0.75f);
    } else if (f.brick && !invincible_) {
        // No sound here, since HandleBrickCollision has already played it.
        velocity.x = -velocity.x;
    } else if (f.paddleRight) {
        BounceRight();
        PlayHitSoundEffect(0.75f);
    } else if (f.paddleLeft) {
        BounceLeft();
        PlayHitSoundEffect(0.75f);
    }
    if (f.missile && !invincible_) DestroyBall();
    // Tells the y pass that this piece has met the paddle already, so the same contact does not
    // turn the marble twice.
    return f.paddleLeft || f.paddleRight;
}

void BreakoutBall::HandleVerticalMovement(float dy, bool alreadyHitPaddle) {
    if (destroyed_) return;
    newPosition_.y += dy;
    SetPosition();
    Found f = Query(false);
    if (f.top) {
        BounceDown();
        PlayHitSoundEffect(0.75f);
    } else if (f.brick && !invincible_) {
        velocity.y = -velocity.y;
    } else if ((f.paddleLeft || f.paddleRight) && !alreadyHitPaddle) {
        // Back to where this move began, then away at an angle that grows flatter towards
        // the paddle's edges: 60 degrees from the horizontal at the centre, 30 at the edge.
        velocity.y = -velocity.y;
        newPosition_.y -= dy;
        SetPosition();
        // The half of the paddle that was hit decides the direction: the right half sends the
        // marble right even if it came from the right.
        velocity.x = f.paddleRight ? std::abs(velocity.x) : -std::abs(velocity.x);
        // An offset of 0.5 gives 45 degrees, so both parts of the velocity become about 0.71 of
        // BALL_SPEED. Rebuilding them from the angle keeps the speed the same wherever the paddle
        // is hit.
        float angle = (60.0f - 30.0f * f.paddleOffset) * 3.14159265f / 180.0f;
        float sx = velocity.x < 0.0f ? -1.0f : 1.0f;
        float sy = velocity.y < 0.0f ? -1.0f : 1.0f;
        velocity = {sx * t::BALL_SPEED * std::cos(angle), sy * t::BALL_SPEED * std::sin(angle)};
        PlayHitSoundEffect(0.75f);
    }
    if (f.missile && !invincible_) DestroyBall();
}

bool BreakoutBall::HandleBrickCollision(engine::Object& obj) {
    Brick* brick = obj.GetComponent<Brick>();
    // A brick whose Break answers false gives neither sound nor bounce.
    if (brick && brick->Break()) {
        PlayHitSoundEffect(1.0f);
        return true;
    }
    return false;
}

bool BreakoutBall::ExplodeMissile(engine::Object& obj) {
    Missile* missile = obj.GetComponent<Missile>();
    if (missile && missile->Explode()) {
        if (levelController) levelController->MissileExploded(*missile, !invincible_);
        return true;
    }
    return false;
}

// Reports the explosion without calling Explode, unlike ExplodeMissile, because here the contact
// was found by the missile.
void BreakoutBall::MissileHit(Missile& missile) {
    if (destroyed_) return;
    if (levelController) levelController->MissileExploded(missile, !invincible_);
    if (!invincible_) DestroyBall();
}

void BreakoutBall::DestroyBall() {
    // The flag stops the remaining pieces and the y pass, so the marble does nothing more in this
    // step.
    destroyed_ = true;
    object().Destroy();
}

void BreakoutBall::PlayHitSoundEffect(float volume) {
    static const char* CLIPS[3] = {"ballHit1", "ballHit2", "ballHit3"};
    PlayAt(CLIPS[runtime().random().Range(0, 3)], volume, RandomPitch(runtime()), transform());
}

void BreakoutBall::SetInvincible() {
    invincible_ = true;
    // A second call while invincible starts the full 25 s again. A flashing speed of 0 means that
    // the flashing has not begun.
    invincibilityTimer_ = INVINCIBILITY_TIMER;
    flashingSpeed_ = 0.0f;
    if (yellowBallSprite) yellowBallSprite->SetActive(false);
    if (redBallSprite) redBallSprite->SetActive(true);
    if (flames) flames->SetActive(true);
    if (invincibilityParticles) invincibilityParticles->Play();
    PlayAt("matchComplete", 1.0f, 1.0f, transform());
}

void BreakoutBall::SetVulernable() {
    invincible_ = false;
    if (yellowBallSprite) yellowBallSprite->SetActive(true);
    if (redBallSprite) redBallSprite->SetActive(false);
    if (flames) flames->SetActive(false);
}

void BreakoutBall::Update() {
    if (!invincible_) return;
    if (invincibilityTimer_ > 0.0f) {
        invincibilityTimer_ -= runtime().time().deltaTime();
    } else {
        SetVulernable();
    }
}

// The flames fade over the last 5 s, and the marble flashes between its two looks, ever
// slower, until it is plain again.
void BreakoutBall::UpdateFlames() {
    // With 2.5 s left the alpha is 0.5; above 5 s the clamp holds it at 1.
    if (flameSprite) flameSprite->SetAlpha(std::clamp(invincibilityTimer_ / 5.0f, 0.0f, 1.0f));
    if (invincibilityTimer_ >= 5.0f) return;
    if (flashingSpeed_ == 0.0f) flashingSpeed_ = 5.0f;
    // The speed shrinks with each fixed step, not with time: from 5 it falls to about 2.4 after 50
    // steps, so another step length changes how the flashing slows.
    flashingSpeed_ *= 0.9855f;
    flashingPhase_ += flashingSpeed_ * runtime().time().fixedDeltaTime();
    // A phase from 0 to 0.5 shows red and from 0.5 to 1 yellow, so the speed counts full red and
    // yellow cycles per second.
    bool red = static_cast<int>(flashingPhase_ * 2.0f) % 2 == 0;
    if (redBallSprite) redBallSprite->SetActive(red);
    if (yellowBallSprite) yellowBallSprite->SetActive(!red);
}

}  // namespace minigames::breakout
