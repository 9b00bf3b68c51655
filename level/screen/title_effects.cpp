/*
 * Builds two particle effects under a common root at the title's centre and hands both to a
 * TitleParticles component on that root. OneShot() sets what they share, a single burst that does
 * not start by itself, and Confetti() and Stars() then add their own shape, speed and size.
 */
#include "level/screen/title_effects.h"

#include "engine/anim/particle_system.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/color.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "themes/title_particles.h"

namespace level {

namespace {

namespace anim = engine::anim;
using engine::render::Color;

// Canvas units of the reference screen; the title is about 1100 wide.
constexpr float TITLE_WIDTH = 900.0f;

anim::ParticleSystem* OneShot(engine::Object& object, int count, float lifetime) {
    auto* p = object.AddComponent<anim::ParticleSystem>();
    p->playOnAwake = false;
    p->looping = false;
    p->duration = lifetime;
    p->rateOverTime = 0.0f;
    // The only source of particles, as the steady rate is 0. The upper count adds a quarter in
    // integer division: 80 gives 80 to 100, 12 gives 12 to 15.
    p->bursts = {anim::ParticleSystem::Burst{0.0f, count, count + count / 4, 1, 0.1f}};
    p->startLifetime = {lifetime * 0.6f, lifetime};
    p->startRotation = {0.0f, 360.0f};
    // Opaque for the first 70 % of a particle's life, then fading to nothing, so none vanishes
    // abruptly.
    p->colorOverLifetime = anim::ColorCurve(
        {{0.0f, Color::White()}, {0.7f, Color::White()}, {1.0f, Color{1.0f, 1.0f, 1.0f, 0.0f}}});
    // Above the window and its title.
    p->sortingOrder = 3;
    return p;
}

// Sparks thrown up and out from along the title, fluttering down as they slow.
void Confetti(engine::Object& object) {
    anim::ParticleSystem* p = OneShot(object, 80, 2.4f);
    p->shape = anim::ParticleSystem::Shape::Cone;
    // 900 * 0.5 = 450 units to either side, which keeps the origin inside the title's width.
    p->radius = TITLE_WIDTH * 0.5f;
    p->angle = 70.0f;
    p->startSpeed = {350.0f, 1000.0f};
    p->drag = 1.6f;
    p->gravityModifier = 0.3f;
    p->startSize = {45.0f, 85.0f};
    p->angularVelocity = {-420.0f, 420.0f};
    // Full size is reached after a tenth of the life, at most 0.24 s of 2.4 s.
    p->sizeOverLifetime = anim::Curve({{0.0f, 0.4f}, {0.1f, 1.0f}, {1.0f, 0.7f}});
}

// A few big stars bursting from the title's middle and falling past the window.
void Stars(engine::Object& object) {
    anim::ParticleSystem* p = OneShot(object, 12, 1.9f);
    p->shape = anim::ParticleSystem::Shape::Circle;
    p->radius = 60.0f;
    p->startSpeed = {600.0f, 1100.0f};
    p->drag = 1.4f;
    p->gravityModifier = 0.2f;
    p->startSize = {70.0f, 120.0f};
    p->angularVelocity = {-160.0f, 160.0f};
    p->sizeOverLifetime = anim::Curve({{0.0f, 0.2f}, {0.15f, 1.0f}, {1.0f, 0.8f}});
}

}  // namespace

themes::TitleParticles* BuildTitleEffects(engine::World& world, engine::Object* window,
                                          engine::Vec2 titleCentre) {
    namespace ui = engine::ui;
    ui::RectTransform* root = ui::CreateUiObject(world, "TitleEffects", window, {10, 10});
    // Only the root is moved; both effects are created beneath it, so titleCentre places them
    // together.
    root->SetAnchoredPosition(titleCentre);
    ui::RectTransform* confetti = ui::CreateUiObject(world, "Confetti", &root->object(), {10, 10});
    Confetti(confetti->object());
    ui::RectTransform* stars = ui::CreateUiObject(world, "Stars", &root->object(), {10, 10});
    Stars(stars->object());
    auto* effects = root->object().AddComponent<themes::TitleParticles>();
    effects->titleParticles = confetti->object().GetComponent<anim::ParticleSystem>();
    effects->titleStars = stars->object().GetComponent<anim::ParticleSystem>();
    return effects;
}

}  // namespace level
