#pragma once

#include <cstdint>

#include "engine/anim/animator_state.h"
#include "engine/core/component.h"
#include "engine/core/vec.h"
#include "themes/theme_follower.h"

namespace engine {
class Object;
class World;
}  // namespace engine
namespace engine::anim {
class ParticleSystem;
}
namespace engine::ui {
class RectTransform;
}

namespace level {

// The coin bonus presentation (after a medal award, and the first-start bonus): a big coin
// pops up over a turning glow with a "+100" ribbon, bursts into stars, and a stream of coins
// flies up to the coin counter. Its animator's last state hands over to whatever the
// application object's coin reward hook says should follow. Built by BuildCoinBonusAnimation;
// the parts below are its components.

// On the animation's root: plays "coinBonus" each time the animation starts (is shown).
class CoinBonusAnimation : public engine::Component {
protected:
    void OnEnable() override;
};

// On the animation's final state: when the state is entered, runs the application object's
// coin reward hook if one is set, and clears it (a hook runs once).
class CoinBonusAnimationEndState : public engine::anim::StateBehaviour {
public:
    void OnStateEnter(engine::anim::Animator& animator) override;
};

// A label that shows the coin bonus, "+100", from the moment it is created.
class CoinBonusText : public engine::Component {
public:
    static constexpr std::uint32_t COIN_BONUS = 100;

protected:
    void Awake() override;
};

// The same on the animation's ribbon.
class CoinBonusBannerText : public CoinBonusText {};

// The burst of the animation: when created it takes its rectangle and its particle effect
// and scales the rectangle uniformly by the main camera's orthographic size / 2.5 (the camera
// the effect was made for), once; each time it is shown it plays the particles BURST_DELAY
// seconds later, on the coin's punch. The particles are the theme's title stars.
class CoinBonusParticles : public themes::ThemeFollower {
public:
    static constexpr float REFERENCE_CAMERA_SIZE = 2.5f;
    static constexpr float BURST_DELAY = 0.833f;

    engine::ui::RectTransform* rt = nullptr;
    engine::anim::ParticleSystem* p = nullptr;

protected:
    void Awake() override;
    void OnEnable() override;
    void Reload(const themes::Theme& theme) override;
};

// Builds the coin bonus animation under `parent` (a canvas), hidden: showing it plays it.
// `flyTo` is where the coins fly, canvas units from the centre of the screen (the coin
// counter). Seconds from showing to the end state: COIN_BONUS_SECONDS.
inline constexpr float COIN_BONUS_SECONDS = 2.4f;
engine::Object* BuildCoinBonusAnimation(engine::World& world, engine::Object* parent,
                                        engine::Vec2 flyTo);

}  // namespace level
