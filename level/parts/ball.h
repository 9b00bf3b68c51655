#pragma once

#include <memory>
#include <string>

#include "engine/physics/contact_listener.h"
#include "level/parts/halted_object.h"

namespace audio {
class AudioSource;
}
namespace engine::anim {
class Animator;
}

namespace level {

// A marble. Frozen until a run starts; rolls, plays a looping rolling sound whose loudness
// follows its sideways speed while it touches something, and clicks, clacks and clinks when
// it hits things. Tagged "Ball".
class Ball : public HaltedObject, public engine::physics::ContactListener {
public:
    static constexpr const char* TAG = "Ball";
    // Seconds a marble waits between two spinner clicks.
    static constexpr float PLUS_SOUND_COOL_DOWN = 0.5f;

    // Configured: "Yellow" or "Red"; the highlight shown while the machine is stopped; the
    // disappear animation (bool "hidden"). The last two may be null.
    std::string color = "Yellow";
    engine::Object* reflection = nullptr;
    engine::anim::Animator* ballDisappearAnimator = nullptr;

    Ball();
    ~Ball() override;

    // Sets the disappear animation's "hidden" (nothing without one).
    void SetBallHidden(bool hidden);
    // The halted-object reset, then un-hidden.
    void ResetPosition() override;
    engine::Vec2 GetVelocity() const;
    void SetParentInactive();

    // Rolling sound state, for the players and tests.
    float GetTargetRollingVolume() const { return targetRollingSoundEffectVolume_; }
    float GetRollingVolume() const { return rollingVolume_; }
    float GetRollingPitch() const { return rollingPitch_; }
    bool IsRollingSoundStarted() const { return rollingStarted_; }
    int GetRollingSoundEffectDelay() const { return rollingSoundEffectDelay_; }
    bool IsCollisionStay() const { return collisionStay_; }
    float GetMaxVolume() const { return maxVolume_; }
    float GetPlusSoundEffectCoolDown() const { return plusSoundEffectCoolDown_; }

    void OnCollisionEnter(const engine::physics::Collision& collision) override;
    void OnCollisionStay(const engine::physics::Collision& collision) override;
    void OnCollisionExit(const engine::physics::Collision& collision) override;

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

private:
    void LoadRollingClip();
    void PlayHitSound(const engine::physics::Collision& collision);

    std::unique_ptr<audio::AudioSource> rollingSoundEffect_;
    int rollingSoundEffectDelay_ = 0;
    int rollingSoundEffectStartCounter_ = 0;
    bool rollingStarted_ = false;
    float targetRollingSoundEffectVolume_ = 0.0f;
    float rollingVolume_ = 0.0f;
    float rollingPitch_ = 1.0f;
    bool collisionStay_ = false;
    int collisionEnterCount_ = 0;
    float plusSoundEffectCoolDown_ = 0.0f;
    float maxVolume_ = 1.0f;
    int themeCounter_ = 0;
};

}  // namespace level
