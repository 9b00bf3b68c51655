/*
 * Answers a marble's touch with a coin, a flash, two sounds and a burst, and leaves the kick to
 * the marble through HitDrum. Both halves report to the same drum, and FixedUpdate reopens it for
 * the next hit.
 */
#include "minigames/pinball/pinball_drum.h"

#include "engine/anim/particle_system.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "level/parts/level_sounds.h"
#include "level/rules/level_state.h"
#include "minigames/hub/minigame_effects.h"
#include "minigames/pinball/pinball.h"

namespace minigames::pinball {

void PinballDrum::BallHit(engine::Object& marble) {
    // The second half touched in the same step stops here, so one hit can't pay twice.
    if (alreadyHitThisFrame_) return;
    alreadyHitThisFrame_ = true;
    ++hits_;
    if (level::LevelState* state = level::LevelState::Of(runtime())) state->AddToCoinsEarned(1);
    if (litSprite) litSprite->SetActive(true);
    litTimer_ = 0.12f;
    PlayAt("pinballDrum", 1.0f, RandomPitch(runtime()), transform());
    Invoke(0.05f, [this] { PlayAt("coinCollect", 1.0f, 1.0f, transform()); });
    if (Pinball* ball = marble.GetComponent<Pinball>()) ball->HitDrum(*this);
    if (particles) {
        // Stopped first so that a burst still running starts over.
        if (particles->isPlaying()) particles->Stop();
        particles->Play();
    }
}

void PinballDrum::Update() {
    if (litTimer_ <= 0.0f) return;
    litTimer_ -= runtime().time().deltaTime();
    if (litTimer_ <= 0.0f && litSprite) litSprite->SetActive(false);
}

void PinballDrumHalf::OnCollisionEnter(const engine::physics::Collision& collision) {
    engine::Object& other = collision.otherObject();
    if (drum && other.CompareTag("Ball")) drum->BallHit(other);
}

}  // namespace minigames::pinball
