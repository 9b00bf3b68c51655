/*
 * Dresses two particle effects in the theme's materials and starts them at a size that suits the
 * camera. Capture keeps the scales and gravity they were made with, Reload swaps sprite and tint
 * on a theme switch, and the start methods derive the live values from the captured ones just
 * before playing.
 */
#include "themes/title_particles.h"

#include "engine/anim/particle_system.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_atlas.h"

namespace themes {

void SetParticleMaterial(engine::Object* object, const ParticleMaterial& material, const Theme& theme) {
    auto* effect = object ? object->GetComponent<engine::anim::ParticleSystem>() : nullptr;
    if (!effect) return;
    auto atlas = theme.GetSpriteAtlas(Theme::ATLAS_TRACK_OTHER);
    // Without the atlas the sprite is set to null, so the former theme's sprite does not stay; the
    // tint is applied either way.
    effect->SetSprite(atlas ? atlas->Get(material.sprite) : nullptr);
    effect->startColor = engine::anim::ParticleSystem::ColorRange(material.tint);
}

void TitleParticles::Capture() {
    if (titleParticles) particlesScale_ = titleParticles->transform().localScale();
    if (titleStars) {
        starsScale_ = titleStars->transform().localScale();
        starsGravity_ = titleStars->gravityModifier;
    }
}

void TitleParticles::Reload(const Theme& theme) {
    if (titleParticles) SetParticleMaterial(&titleParticles->object(), theme.titleParticleMaterial, theme);
    if (titleStars) SetParticleMaterial(&titleStars->object(), theme.titleStarMaterial, theme);
}

float TitleParticles::GetScaleFactor() const {
    auto* camera = engine::render::Camera::Main(world());
    // An orthographic size of 5 gives 5 / 2.5 = 2; without a main camera the factor is 1.
    return camera ? camera->orthographicSize() / REFERENCE_CAMERA_SIZE : 1.0f;
}

void TitleParticles::AdjustScale(engine::anim::ParticleSystem& effect, engine::Vec3 initial) const {
    float k = GetScaleFactor();
    // Multiplies the captured scale, not the current one, so repeated starts do not compound.
    effect.transform().SetLocalScale({initial.x * k, initial.y * k, initial.z * k});
}

void TitleParticles::StartTitleParticles() {
    if (!titleParticles) return;
    AdjustScale(*titleParticles, particlesScale_);
    titleParticles->Play();
}

void TitleParticles::StartTitleStars() {
    if (!titleStars) return;
    AdjustScale(*titleStars, starsScale_);
    // Bigger views fall further: gravity grows with the scale.
    titleStars->gravityModifier = starsGravity_ * GetScaleFactor();
    titleStars->Play();
}

}  // namespace themes
