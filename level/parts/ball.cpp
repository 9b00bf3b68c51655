/*
 * Drives a marble's sounds and its highlight on top of the halted object's freeze and reset. The
 * contact callbacks keep a touch count and a flag; FixedUpdate turns that flag and the sideways
 * speed into a target volume and eases the rolling loop towards it. Hits are separate effects,
 * chosen by what was struck. A theme change is noticed in LateUpdate, which loads the new clip and
 * makes the loop wait out its start delay again.
 */
#include "level/parts/ball.h"

#include <algorithm>
#include <cmath>

#include "app/global_state.h"
#include "app/utilities.h"
#include "audio/audio_context.h"
#include "audio/audio_source.h"
#include "audio/theme_sounds.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_system.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "level/parts/level_sounds.h"
#include "level/parts/level_events.h"
#include "level/parts/plus.h"

namespace level {

using app::Utilities;

namespace {

bool LevelRunning(const engine::Runtime& runtime) {
    LevelEvents* state = LevelEvents::Of(runtime);
    return state && state->IsCurrentlyRunning();
}

// Without an audio context the game counts as running at normal speed.
bool FastForwarding(const engine::Runtime& runtime) {
    const audio::AudioContext* audio = runtime.Service<audio::AudioContext>();
    return audio && audio->IsFastForwarding();
}

}  // namespace

Ball::Ball() = default;
Ball::~Ball() = default;

void Ball::Awake() {
    // The rolling loop plays on a voice of its own; without a sound system the marble keeps
    // the loop's state and plays nothing.
    if (auto* sound = engine::audio::AudioSystem::Of(runtime())) {
        rollingSoundEffect_ = std::make_unique<audio::AudioSource>(sound->mixer());
        rollingSoundEffect_->SetLoop(true);
        // Silent at first; FixedUpdate raises the volume once the marble rolls.
        rollingSoundEffect_->SetVolume(0.0f);
    }
    // Spread over the first second, so a row of marbles does not start its loops in unison.
    rollingSoundEffectDelay_ = runtime().random().Range(0, 50);
    targetRollingSoundEffectVolume_ = 0.0f;
    collisionStay_ = false;
    collisionEnterCount_ = 0;
    plusSoundEffectCoolDown_ = 0.0f;
}

void Ball::Start() {
    // The base records the start pose and finds the body, then calls the virtual ResetPosition, so
    // the override below also un-hides the marble here.
    HaltedObject::Start();
    LoadRollingClip();
    maxVolume_ = SoundEffectsVolume01();
}

void Ball::LoadRollingClip() {
    app::GlobalState* g = app::GlobalState::instance;
    // Remembered so that LateUpdate reloads once per theme change and not on every frame.
    themeCounter_ = g ? g->GetThemeCounter() : 0;
    rollingSoundEffectStartCounter_ = 0;
    // Makes FixedUpdate count the delay from zero again before it plays the new clip.
    rollingStarted_ = false;
    if (!rollingSoundEffect_) return;
    if (rollingSoundEffect_->isPlaying()) rollingSoundEffect_->Stop();
    const audio::ThemeSounds* sounds = g ? g->GetThemeSounds() : nullptr;
    rollingSoundEffect_->SetClip(sounds ? sounds->ballRolling : nullptr);
}

void Ball::SetBallHidden(bool hidden) {
    if (ballDisappearAnimator) ballDisappearAnimator->SetBool("hidden", hidden);
}

// Clears only the animation's flag: a marble whose object a goal switched off stays inactive until
// something else activates it.
void Ball::ResetPosition() {
    HaltedObject::ResetPosition();
    SetBallHidden(false);
}

engine::Vec2 Ball::GetVelocity() const {
    return body ? body->velocity() : engine::Vec2{};
}

void Ball::SetParentInactive() {
    if (object().parent()) object().parent()->SetActive(false);
}

void Ball::FixedUpdate() {
    if (!rollingStarted_) {
        // A delay of 0 or 1 starts the loop on the first step.
        if (++rollingSoundEffectStartCounter_ >= rollingSoundEffectDelay_) {
            rollingStarted_ = true;
            if (rollingSoundEffect_ && rollingSoundEffect_->clip()) rollingSoundEffect_->Play();
        }
    }
    // Only sideways speed counts, so a marble moving straight up or down makes no rolling sound.
    float s = std::fabs(GetVelocity().x);
    // Speed 0.2 maps to silence and speed 1 to 80% of maxVolume_. The target is zero when the
    // marble touches nothing, the machine is stopped or the game is fast-forwarding.
    targetRollingSoundEffectVolume_ =
        collisionStay_ && LevelRunning(runtime()) && !FastForwarding(runtime())
            ? Utilities::MapFloat(s, 0.2f, 1.0f, 0.0f, maxVolume_ * 0.8f)
            : 0.0f;
    // Each step closes 30% of the gap, so the loop fades instead of cutting: from 0 towards 0.8 it
    // goes 0.24, 0.408, 0.526.
    rollingVolume_ += (targetRollingSoundEffectVolume_ - rollingVolume_) * 0.3f;
    rollingPitch_ = Utilities::MapFloat(s, 0.0f, 1.0f, 0.9f, 1.0f);
    // Volume and pitch are worked out before this check, so the getters report them even when
    // there is no voice to play on.
    if (!rollingSoundEffect_) return;
    rollingSoundEffect_->SetVolume(rollingVolume_);
    rollingSoundEffect_->SetPitch(rollingPitch_);
    // The pan is left alone while the loop is practically inaudible.
    if (rollingVolume_ > 0.01f) {
        if (LevelEvents* state = LevelEvents::Of(runtime())) {
            rollingSoundEffect_->SetPan(state->GetStereoPan(transform()));
        }
    }
}

void Ball::Update() {
    plusSoundEffectCoolDown_ =
        std::clamp(plusSoundEffectCoolDown_ - runtime().time().deltaTime(), 0.0f, 10.0f);
    if (reflection) {
        LevelEvents* state = LevelEvents::Of(runtime());
        // The highlight needs a level that is neither running nor complete; with no level state it
        // is hidden.
        bool stopped = state && !state->IsCurrentlyRunning() && !state->IsLevelComplete();
        if (reflection->activeSelf() != stopped) reflection->SetActive(stopped);
    }
}

void Ball::LateUpdate() {
    app::GlobalState* g = app::GlobalState::instance;
    if (g && g->GetThemeCounter() != themeCounter_) LoadRollingClip();
}

void Ball::OnCollisionEnter(const engine::physics::Collision& collision) {
    ++collisionEnterCount_;
    PlayHitSound(collision);
}

void Ball::OnCollisionStay(const engine::physics::Collision&) {
    collisionStay_ = true;
}

void Ball::OnCollisionExit(const engine::physics::Collision&) {
    // A marble resting on two things has a count of 2; leaving one gives 1 and the rolling sound
    // goes on, leaving both clears the flag.
    if (--collisionEnterCount_ <= 0) collisionStay_ = false;
}

void Ball::PlayHitSound(const engine::physics::Collision& collision) {
    LevelEvents* state = LevelEvents::Of(runtime());
    // Contacts in the first 0.1 seconds of a run stay silent, as do those made while the machine
    // is stopped.
    if (!state || !state->IsCurrentlyRunning() || state->GetTimeSinceRunStarted() <= 0.1f) return;
    float v = collision.relativeVelocity.Length();
    engine::Object& other = collision.otherObject();
    float pitch = RandomPitch(runtime());
    float pan = state->GetStereoPan(transform());
    // The tags are tested before the spinner, so a tagged peg or cup under a Plus still gets its
    // own sound.
    if (other.CompareTag("Cup")) {
        PlaySoundEffect("cupHit", Utilities::MapFloat(v, 0.0f, 7.0f, 0.0f, 1.0f), pitch, pan);
    } else if (other.CompareTag(TAG)) {
        // Both marbles hear the knock; one knock sounds once, played by the marble whose
        // collider came first (a marble-tagged object without a Ball plays nothing itself).
        if (other.GetComponentInParent<Ball>() &&
            collision.otherCollider->id() < collision.collider->id()) {
            // With collider ids 4 and 9, the marble owning 9 returns here and the one owning 4
            // plays the knock.
            return;
        }
        PlaySoundEffect("ballHitBall", Utilities::MapFloat(v, 0.0f, 7.0f, 0.0f, 1.0f), pitch, pan);
    } else if (other.CompareTag("Peg")) {
        // The speed range ends at 3 instead of 7, so a peg reaches full volume at a gentler hit
        // than a cup or another marble.
        PlaySoundEffect("pegHit", Utilities::MapFloat(v, 0.0f, 3.0f, 0.0f, 1.0f), pitch, pan);
    } else if (other.GetComponentInParent<Plus>()) {
        // One click per marble per half second, however it rattles against the arms.
        if (plusSoundEffectCoolDown_ <= 0.0f) {
            PlaySoundEffect("ballHit1", 1.0f, pitch, pan);
            plusSoundEffectCoolDown_ = PLUS_SOUND_COOL_DOWN;
        }
    } else {
        static constexpr const char* HITS[] = {"ballHit1", "ballHit2", "ballHit3"};
        const char* clip = HITS[runtime().random().Range(0, 3)];
        PlaySoundEffect(clip, Utilities::MapFloat(v, 0.0f, 7.0f, 0.0f, 1.0f), pitch, pan);
    }
}

}  // namespace level
