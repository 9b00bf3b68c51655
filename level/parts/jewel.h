#pragma once

#include "engine/core/component.h"
#include "engine/physics/contact_listener.h"

namespace engine::anim {
class Animator;
class ParticleSystem;
}  // namespace engine::anim
namespace themes {
class LoadAnimatedSpriteFromCurrentTheme;
}

namespace level {

// A jewel: the first marble that touches it while the machine runs (or at any time in a
// minigame) collects it. All jewels of a level must be collected within one run.
class Jewel : public engine::Component, public engine::physics::ContactListener {
public:
    // Configured, each may be null: the hide animation (bool "hide") and the sparkle burst.
    engine::anim::Animator* scaleAnimator = nullptr;
    engine::anim::ParticleSystem* particles = nullptr;
    // The theme's frames of its turn or glint on the picture; may be null.
    themes::LoadAnimatedSpriteFromCurrentTheme* spriteAnimation = nullptr;

    bool IsCollected() const { return collected_; }
    void Collect();
    // Collectable again (a reset of the machine).
    void ResetCollectable();
    // Hidden as if collected, reporting nothing.
    void Hide();

    void OnTriggerEnter(engine::physics::Collider& other) override;

protected:
    void Awake() override { collected_ = false; }

private:
    void SetHidden(bool hidden);

    bool collected_ = false;
};

}  // namespace level
