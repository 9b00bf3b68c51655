#pragma once

namespace presentation {

// What presentation components may ask of the level being played. The level state of a
// playable scene implements it and installs itself while it lives; menus have none, and a
// component then sees a level that is not running, not complete, and lets things pulse.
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

    // The current level's status, or null outside playable scenes.
    static LevelStatus* Current() { return current_; }
    static void SetCurrent(LevelStatus* status) { current_ = status; }
    // Clears the current status only if it is `status` (a level state being destroyed after
    // the next one installed itself leaves the new one in place).
    static void ClearCurrent(const LevelStatus* status) {
        if (current_ == status) current_ = nullptr;
    }

private:
    static inline LevelStatus* current_ = nullptr;
};

}  // namespace presentation
