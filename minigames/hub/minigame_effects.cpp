/*
 * Small helpers for bursts and sounds. Where one depends on shared state, the level state for
 * panning or the global state for the theme, it checks for null first and falls back to a centred
 * sound or an untouched material.
 */
#include "minigames/hub/minigame_effects.h"

#include "app/global_state.h"
#include "engine/anim/particle_system.h"
#include "engine/core/object.h"
#include "level/parts/level_sounds.h"
#include "level/rules/level_state.h"
#include "themes/theme.h"

namespace minigames {

engine::anim::ParticleSystem* AddBurst(engine::Object& object, engine::render::Color color,
                                       int count, float speed, float size, float radius,
                                       float gravity, int sortingOrder) {
    auto* p = object.AddComponent<engine::anim::ParticleSystem>();
    p->playOnAwake = false;
    p->looping = false;
    p->duration = 0.6f;
    p->startLifetime = {0.35f, 0.8f};
    // The given speed and size are upper ends: a speed of 900 spreads from 360 to 900.
    p->startSpeed = {speed * 0.4f, speed};
    p->startSize = {size * 0.6f, size};
    p->startRotation = {0.0f, 360.0f};
    p->angularVelocity = {-360.0f, 360.0f};
    p->rateOverTime = 0.0f;
    // At time zero, once, between count and half as many again: 40 gives 40 to 60, and an odd 5
    // gives 5 to 7 as the halving drops the fraction.
    p->bursts = {engine::anim::ParticleSystem::Burst{0.0f, count, count + count / 2, 1, 0.1f}};
    p->shape = engine::anim::ParticleSystem::Shape::Circle;
    p->radius = radius;
    p->gravityModifier = gravity;
    // Particles already out do not follow the object if it moves.
    p->simulationSpace = engine::anim::ParticleSystem::SimulationSpace::World;
    p->startColor = {color};
    p->sortingOrder = sortingOrder;
    return p;
}

void PlayAt(std::string_view clip, float volume, float pitch, const engine::Transform& at) {
    level::LevelState* state = level::LevelState::Of(at.object().world().runtime());
    level::PlaySoundEffect(clip, volume, pitch, state ? state->GetStereoPan(at) : 0.0f);
}

void PlayPopSoundEffect(const engine::Transform& at) {
    PlayAt("pop", 1.0f, 1.0f, at);
}

float RandomPitch(engine::Runtime& runtime) {
    return level::RandomPitch(runtime);
}

void ApplyPebbleMaterial(engine::anim::ParticleSystem& particles) {
    app::GlobalState* g = app::GlobalState::instance;
    const themes::Theme* theme = g ? g->GetCurrentTheme() : nullptr;
    if (theme) app::GlobalState::SetParticleMaterial(&particles.object(), theme->brickPebbleMaterial);
}

}  // namespace minigames
