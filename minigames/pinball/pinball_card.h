#pragma once

#include "engine/core/component.h"
#include "engine/physics/contact_listener.h"

namespace engine::anim {
class ParticleSystem;
}

namespace minigames::pinball {

class MiniGame008Controller;

// A card on the table: a marble rolling over it turns it to its next face (back, yellow, red,
// back...) with a flip that changes the face halfway; three equal faces are a match, paid out
// by the controller. While a match is paid out the cards ignore marbles.
class PinballCard : public engine::Component, public engine::physics::ContactListener {
public:
    int cardNumber = 0;  // 0..2
    engine::Object* cardImage = nullptr;   // the face-up card
    engine::Object* backImage = nullptr;   // the face-down card
    engine::Object* yellowImage = nullptr;
    engine::Object* redImage = nullptr;
    engine::anim::ParticleSystem* yellowParticles = nullptr;
    engine::anim::ParticleSystem* redParticles = nullptr;
    MiniGame008Controller* levelController = nullptr;

    int GetValue() const { return value_; }
    void SetValue(int value) { value_ = value; }
    bool IsTransitioning() const { return transitioning_; }
    void SetTransitioning(bool value) { transitioning_ = value; }
    void UpdateImage();
    void StartTransition();
    void PlayParticles(int value);

    void OnTriggerEnter(engine::physics::Collider& other) override;

protected:
    void Start() override;
    void Update() override;

private:
    int value_ = 0;
    bool transitioning_ = false;
    float flipTimer_ = 0.0f;
    bool faceUpdated_ = false;
};

}  // namespace minigames::pinball
