#pragma once

#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace engine {
class Object;
class World;
}  // namespace engine
namespace engine::anim {
class ParticleSystem;
}

namespace minigames {

// An object of a minigame's table at a world point under `parent`, with its tag (none when
// empty) and physics layer (left alone when negative).
engine::Object* CreatePart(engine::World& world, const char* name, engine::Object* parent, engine::Vec2 at,
                           const char* tag = "", int layer = -1);

// Keeps a burst in the current theme's brick pebble material: taken when the scene starts and
// again after every theme switch (the bricks of breakout and pinball).
class PebbleMaterialFollower : public engine::Component {
public:
    engine::anim::ParticleSystem* particles = nullptr;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Apply();
    int themeCounter_ = -1;
};

}  // namespace minigames
