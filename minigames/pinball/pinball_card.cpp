/*
 * Steps a card's value 0, 1, 2 and back to 0 when a marble enters its trigger, and animates the
 * flip over the following frames. The value changes at once but the pictures follow only at half
 * time, so GetValue can be ahead of what is shown. Each accepted hit is reported to the
 * controller, with which Start registers the card under its number.
 */
#include "minigames/pinball/pinball_card.h"

#include <cmath>

#include "engine/anim/particle_system.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "minigames/hub/minigame_effects.h"
#include "minigames/pinball/mini_game_008_controller.h"
#include "minigames/pinball/pinball_tuning.h"

namespace minigames::pinball {

namespace t = tuning;

void PinballCard::Start() {
    value_ = 0;
    transitioning_ = false;
    if (levelController) levelController->SetCard(cardNumber, this);
    UpdateImage();
}

void PinballCard::UpdateImage() {
    auto show = [](engine::Object* o, bool on) {
        if (o) o->SetActive(on);
    };
    show(cardImage, value_ != 0);
    show(backImage, value_ == 0);
    show(yellowImage, value_ == 1);
    show(redImage, value_ == 2);
}

void PinballCard::StartTransition() {
    transitioning_ = true;
    flipTimer_ = t::CARD_FLIP_SECONDS;
    faceUpdated_ = false;
}

void PinballCard::PlayParticles(int value) {
    // Any value but 1 selects the red burst, 0 included.
    engine::anim::ParticleSystem* p = value == 1 ? yellowParticles : redParticles;
    if (p) p->Play();
}

void PinballCard::Update() {
    if (!transitioning_) return;
    flipTimer_ -= runtime().time().deltaTime();
    float half = t::CARD_FLIP_SECONDS * 0.5f;
    if (!faceUpdated_ && flipTimer_ <= half) {
        faceUpdated_ = true;
        UpdateImage();
    }
    // The card turns about its upright axis: narrow at the middle of the flip.
    float x = std::abs(flipTimer_ - half) / half;
    // x runs from 1 down to 0 at half time and back to 1; the 0.05 floor keeps the scale from
    // reaching zero.
    transform().SetLocalScale({std::max(0.05f, std::min(1.0f, x)), 1.0f, 1.0f});
    if (flipTimer_ <= 0.0f) {
        transitioning_ = false;
        transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
}

void PinballCard::OnTriggerEnter(engine::physics::Collider& other) {
    engine::Object* marble = &other.object();
    if (!marble->CompareTag("Ball")) return;
    if (transitioning_ || (levelController && levelController->IsCardMatchInProgress())) return;
    value_ = value_ == 2 ? 0 : value_ + 1;
    StartTransition();
    // Called after the value and the flip are set, so the controller finds the new state if it
    // asks the card.
    if (levelController) levelController->CardFlipped(cardNumber);
    PlayAt("swapItem", 1.0f, RandomPitch(runtime()), transform());
}

}  // namespace minigames::pinball
