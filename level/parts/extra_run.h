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

// A coin: the first marble that touches it collects it (whether or not the machine runs).
// Coins are never reset by the level state. metaId is a minigame controller's own index.
class ExtraRun : public engine::Component, public engine::physics::ContactListener {
public:
    // Configured, may be null: the shrink animation (bool "go").
    engine::anim::Animator* scaleToZero = nullptr;
    // The theme's frames of its turn or glint on the picture; may be null.
    themes::LoadAnimatedSpriteFromCurrentTheme* spriteAnimation = nullptr;

    bool IsCollected() const { return collected_; }
    void Collect();
    void SetMetaId(int metaId) { metaId_ = metaId; }
    int GetMetaId() const { return metaId_; }

    void OnTriggerEnter(engine::physics::Collider& other) override;

protected:
    void Awake() override;

private:
    bool collected_ = false;
    engine::anim::ParticleSystem* particles_ = nullptr;
    int metaId_ = 0;
};

}  // namespace level
