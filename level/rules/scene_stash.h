#pragma once

#include <memory>
#include <optional>

#include "app/stashed_scene.h"
#include "engine/core/scene_manager.h"

namespace engine {
class Runtime;
class World;
}  // namespace engine

namespace level {

// A scene put aside to come back to: a menu by name, or a puzzle level with its runs, its
// completion, its awards and the pieces the player placed. Restoring loads the scene again
// and, in the first frame in which that load is done, puts the level back as it was. One
// stash at a time, process-wide, in memory only; a later stash replaces an earlier one.
class SceneStash {
public:
    static void StashMenuScene(engine::Runtime& runtime);
    // The current level state's runs, completion and awards, and every piece bound to an
    // attachment point (under the point's attachment index).
    static void StashLevelScene(engine::World& world);
    // Loads the stashed scene (nothing without a stash) and finishes the restore once the load
    // is done: the application object calls FinishRestore every frame while one is under way.
    static void RestoreStashedScene(engine::Runtime& runtime);
    // Whether the last restored scene was a level; reading clears it.
    static bool WasLoadedLevelStashed();

    // The application object's per-frame step: in the first frame the restore's load is
    // done, forgets the load, puts a stashed level's state and pieces back (without checking
    // the inventory or occupancy) and drops the stash.
    static void FinishRestore(engine::Runtime& runtime);

    static const app::StashedScene* Current();
    static void Clear();  // tests
};

}  // namespace level
