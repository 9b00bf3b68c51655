#pragma once

#include <optional>

#include "app/stashed_scene.h"

namespace engine {
class World;
}

namespace level {

// The retry snapshot: the pieces the player placed, carried into a fresh load of the same
// level so that replaying a completed level starts from the finished machine. It lives from
// Take() until the next level state's first frame, which consumes it whatever level that is.
// Process-wide, in memory only.
class RetrySnapshot {
public:
    // Remembers every object tagged "TrackComponent" whose piece sits on an attachment point,
    // under that point's attachment index (a later piece under the same index replaces an
    // earlier one), for the current level state's level number.
    static void Take(engine::World& world);
    // Both read and clear what they return.
    static int GetRetryLevelNum();
    static std::optional<app::TrackComponentInfoMap> GetRetryTrackComponentInfo();
    // Drops any snapshot (tests).
    static void Clear();
};

}  // namespace level
