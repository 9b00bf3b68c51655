#pragma once

#include <string_view>

#include "engine/render/color.h"

namespace engine {
class Object;
class Runtime;
class Transform;
}  // namespace engine
namespace engine::anim {
class ParticleSystem;
}
namespace themes {
struct ParticleMaterial;
}

namespace minigames {

// Small pieces every minigame shares: a one-shot particle burst, sounds panned by where the
// thing that makes them sits, the theme's pebble material on a burst.

// A burst that plays only when told: `count` particles of `color` flying out of a circle of
// `radius` at `speed` units per second, falling with `gravity` (a share of the world's).
engine::anim::ParticleSystem* AddBurst(engine::Object& object, engine::render::Color color,
                                       int count, float speed, float size, float radius,
                                       float gravity, int sortingOrder);

// The current theme's clip of that slot, panned by the object's place on screen (the level
// state's GetStereoPan; centred without one).
void PlayAt(std::string_view clip, float volume, float pitch, const engine::Transform& at);
// The theme's "pop" at full volume and pitch, panned: a brick or coin appearing.
void PlayPopSoundEffect(const engine::Transform& at);
// A pitch uniformly in [0.95, 1.05].
float RandomPitch(engine::Runtime& runtime);

// Puts the current theme's brick pebble material on the burst (no theme: left alone).
void ApplyPebbleMaterial(engine::anim::ParticleSystem& particles);

}  // namespace minigames
