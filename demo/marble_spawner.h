#pragma once

#include <functional>

#include "engine/core/component.h"

namespace engine {
class Object;
}

namespace demo {

// Drops the demo's marbles one by one: every MARBLE_SPAWN_STEPS physics steps a marble of
// random radius appears at a random point of MARBLE_SPAWN_AREA, until MARBLE_COUNT have
// fallen. Positions and sizes come from the runtime's seeded random source, so a run with the
// same seed drops the same marbles.
class MarbleSpawner : public engine::Component {
  public:
    int spawned() const { return spawned_; }
    // Called with every new marble and its number from 0 (the game gives it a look; tests and
    // benchmarks need none).
    std::function<void(engine::Object&, int)> onSpawn;

  protected:
    void FixedUpdate() override;

  private:
    int steps_ = 0;
    int spawned_ = 0;
};

}  // namespace demo
