#pragma once

#include "engine/core/runtime.h"

namespace presentation {

// What presentation components may ask of the level being played. The level state of a
// playable scene implements it and serves it on the runtime while it lives; menus have none,
// and a component then sees a level that is not running, not complete, and lets things pulse.
class LevelStatus {
public:
    virtual ~LevelStatus() = default;
    // Inventory slots and buttons may pulse (tutorials forbid it).
    virtual bool IsPulsingAllowed() const = 0;
    // A run is in progress.
    virtual bool IsRunning() const = 0;
    // The goal was reached.
    virtual bool IsLevelComplete() const = 0;
    // The completed run is being replayed.
    virtual bool IsWatchingAgain() const = 0;

    // The running level's status, or null outside playable scenes.
    static LevelStatus* Of(const engine::Runtime& runtime) { return runtime.Service<LevelStatus>(); }
};

}  // namespace presentation
