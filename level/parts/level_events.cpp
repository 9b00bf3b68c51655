/*
 * Finds the serving level by looking up its interface type on the runtime.
 */
#include "level/parts/level_events.h"

#include "engine/core/runtime.h"

namespace level {

LevelEvents* LevelEvents::Of(const engine::Runtime& runtime) {
    return runtime.Service<LevelEvents>();
}

}  // namespace level
