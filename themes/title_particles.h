#pragma once

#include "engine/core/vec.h"
#include "themes/theme_follower.h"

namespace engine {
class Object;
}
namespace engine::anim {
class ParticleSystem;
}

namespace themes {

// Gives a particle effect a theme material: the sprite of that name from the theme's
// "Track.Other" atlas and its tint. Objects without a particle system are left alone.
void SetParticleMaterial(engine::Object* object, const ParticleMaterial& material, const Theme& theme);

// The confetti and stars of a completion title, in the theme's materials, scaled to the level
// camera (a camera of orthographic size 2.5 is the scale the effects were made for).
class TitleParticles : public ThemeFollower {
public:
    static constexpr float REFERENCE_CAMERA_SIZE = 2.5f;

    engine::anim::ParticleSystem* titleParticles = nullptr;
    engine::anim::ParticleSystem* titleStars = nullptr;

    void StartTitleParticles();
    void StartTitleStars();
    float GetScaleFactor() const;

protected:
    void Capture() override;
    void Reload(const Theme& theme) override;

private:
    void AdjustScale(engine::anim::ParticleSystem& effect, engine::Vec3 initial) const;

    engine::Vec3 particlesScale_{1, 1, 1};
    engine::Vec3 starsScale_{1, 1, 1};
    float starsGravity_ = 0.0f;
};

}  // namespace themes
