/*
 * Turns physics contacts into a marble's sounds and extra impulses. Callbacks leave notes for
 * later: HitDrum stores the drum, and a counter tracks the surfaces being touched. FixedUpdate
 * reads both to apply the kick and set the rolling noise, while Update runs down the hit sound's
 * cool-down. Each increment of the counter needs its matching decrement on exit, or the noise
 * would stick on.
 */
#include "minigames/pinball/pinball.h"

#include <cmath>

#include "app/utilities.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "minigames/hub/minigame_effects.h"
#include "minigames/hub/rolling_sound.h"
#include "minigames/pinball/mini_game_008_controller.h"
#include "minigames/pinball/pinball_drum.h"

namespace minigames::pinball {

using engine::Vec2;

namespace {
bool RollsOn(const engine::Object& o) {
    return o.CompareTag("Pinball.Bumper") || o.CompareTag("Pinball.Paddle") || o.CompareTag("Pinball.Frame");
}
}  // namespace

void Pinball::Awake() {
    inUnsleepableArea_ = false;
    drum_ = {};
    hitDrum_ = false;
    soundEffectCoolDown_ = 0.0f;
    rollingStayCounter_ = 0;
    if (!body) body = GetComponent<engine::physics::Rigidbody>();
    rollingSoundCoolDownFactor_ = 1.0f;
    maxVolume_ = RollingSound::EffectsVolume01() * 0.85f;
}

void Pinball::HitDrum(PinballDrum& drum) {
    hitDrum_ = true;
    // Held weakly, since the drum may be gone by the next physics step; another drum hit before
    // then replaces this one.
    drum_ = drum.Ref<PinballDrum>();
}

float Pinball::RandomSign() {
    return runtime().random().Value() < 0.5f ? -1.0f : 1.0f;
}

// With scale 1 and a draw of 1.5, an axis changes speed by 1.5 x 0.5 = 0.75, in either direction,
// as the mass cancels out.
void Pinball::Nudge(float scale) {
    if (!body) return;
    auto& random = runtime().random();
    float x = random.Range(1.0f, 2.0f) * scale * RandomSign();
    float y = random.Range(1.0f, 2.0f) * scale * RandomSign();
    // The impulse is given per unit of the marble's mass: the same nudge whatever it weighs.
    body->AddImpulse(Vec2{x, y} * (body->mass() * 0.5f));
}

void Pinball::Update() {
    if (soundEffectCoolDown_ > 0.0f) soundEffectCoolDown_ -= runtime().time().deltaTime();
}

void Pinball::FixedUpdate() {
    if (!body) return;
    // Waking comes first: a drum hit pending in the same step stays flagged and is applied in a
    // later one.
    if (inUnsleepableArea_ && body->IsSleeping()) {
        Nudge(1.0f);
    } else if (hitDrum_) {
        hitDrum_ = false;
        if (PinballDrum* drum = drum_.get()) {
            Vec2 d = transform().position().xy() - drum->transform().position().xy();
            float length = std::hypot(d.x, d.y);
            // A marble exactly on the drum's centre has no direction, so it goes straight up
            // instead of dividing by zero.
            Vec2 v = length > 0.0f ? Vec2{d.x / length, d.y / length} : Vec2{0.0f, 1.0f};
            auto& random = runtime().random();
            v.x *= drum->strength * random.Range(0.9f, 1.1f);
            v.y *= drum->strength * random.Range(0.9f, 1.1f);
            // Limits the downward kick: with strength 0.2 and a limit of -0.05, a marble straight
            // below gets about -0.2, which is raised to -0.05.
            if (v.y < drum->maxDownwardForce) v.y = drum->maxDownwardForce;
            body->AddImpulse(v);
        }
        drum_ = {};
    }
    // The rolling noise: as loud as the marble is fast, while it rolls on something.
    if (rollingSoundEffect) {
        float rolling = rollingStayCounter_ > 0 ? 1.0f : 0.0f;
        // Covers 30% of the remaining way per physics step: in flight 1 falls to 0.7, 0.49, 0.34,
        // so a short hop doesn't cut the noise.
        rollingSoundCoolDownFactor_ += (rolling - rollingSoundCoolDownFactor_) * 0.3f;
        Vec2 v = body->velocity();
        float a = app::Utilities::MapFloat(std::hypot(v.x, v.y), 0.2f, 1.0f, 0.0f, 1.0f);
        rollingSoundEffect->Ease(rollingSoundCoolDownFactor_ * a * maxVolume_,
                                 app::Utilities::MapFloat(a, 0.0f, 1.0f, 0.9f, 1.0f), 1.0f, 1.0f);
    }
}

void Pinball::OnCollisionEnter(const engine::physics::Collision& collision) {
    const engine::Object& other = collision.otherObject();
    // Counted before the cool-down check, because the exit decrements regardless; returning first
    // would unbalance the counter.
    if (RollsOn(other)) IncrementRollingStayCounter();
    if (soundEffectCoolDown_ > 0.0f) return;
    float speed = std::hypot(collision.relativeVelocity.x, collision.relativeVelocity.y);
    using app::Utilities;
    const char* clip = nullptr;
    float volume = 0.0f;
    if (other.CompareTag("Ball")) {
        clip = "ballHitBall";
        volume = Utilities::MapFloat(speed, 0.0f, 7.0f, 0.0f, 0.9f);
    } else if (other.CompareTag("Pinball.Bumper")) {
        clip = "pinballBumperHit";
        volume = Utilities::MapFloat(speed, 0.0f, 7.0f, 0.5f, 1.0f);
    } else if (other.GetComponent<PinballDrumHalf>()) {
        // Leaves without starting the cool-down, so a hit right after the drum can still sound.
        return;  // the drum sounds itself
    } else {
        static const char* HITS[3] = {"ballHit1", "ballHit2", "ballHit3"};
        clip = HITS[runtime().random().Range(0, 3)];
        volume = Utilities::MapFloat(speed, 0.0f, 7.0f, 0.0f, 0.9f);
    }
    PlayAt(clip, volume, RandomPitch(runtime()), transform());
    soundEffectCoolDown_ = SOUND_COOL_DOWN;
}

void Pinball::OnCollisionExit(const engine::physics::Collision& collision) {
    if (RollsOn(collision.otherObject())) DecrementRollingStayCounter();
}

void Pinball::OnTriggerEnter(engine::physics::Collider& other) {
    // The launch lane counts as a surface for as long as the marble is inside it, even without
    // contact.
    if (other.object().CompareTag("Pinball.StartArea")) IncrementRollingStayCounter();
}

void Pinball::OnTriggerExit(engine::physics::Collider& other) {
    if (!other.object().CompareTag("Pinball.StartArea")) return;
    DecrementRollingStayCounter();
    if (levelController) levelController->PinballExitedStartArea();
}

}  // namespace minigames::pinball
