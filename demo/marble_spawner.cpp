/*
 * Spawns the demo's marbles from the fixed physics step.
 */
#include "demo/marble_spawner.h"

#include "demo/physics_demo_layout.h"
#include "demo/physics_demo_scene.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"

namespace demo {

void MarbleSpawner::FixedUpdate() {
    // The first call spawns at once, as 0 % 10 is 0; calls 11 and 21 follow.
    if (spawned_ >= MARBLE_COUNT || steps_++ % MARBLE_SPAWN_STEPS != 0) return;
    engine::Random& random = runtime().random();
    const engine::Rect& area = MARBLE_SPAWN_AREA;
    // Reordering these three draws would change the marbles a seed gives.
    float x = random.Range(area.x, area.xMax());
    float y = random.Range(area.y, area.yMax());
    float radius = random.Range(MARBLE_MIN_RADIUS, MARBLE_MAX_RADIUS);
    engine::Object* marble = CreateMarble(world(), {x, y}, radius);
    if (onSpawn) onSpawn(*marble, spawned_);
    ++spawned_;
}

}  // namespace demo
