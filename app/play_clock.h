#pragma once

#include <functional>

namespace engine {
class Time;
}

namespace app {

class DeviceWatch;

// The play clock: the frame rate (30 at rest, 60 while something moves, or locked), fast
// forward at 1.75 times, pause (time scale 0), and the play time since start-up, which
// stands still while the game is paused. It drives the engine's clock it is given.
class PlayClock {
public:
    static constexpr float FAST_TIME_SCALE = 1.75f;
    static constexpr int LO_FRAME_RATE = 30;
    static constexpr int HI_FRAME_RATE = 60;

    // Pausing lets the screen sleep again: the device watch is told.
    PlayClock(engine::Time& time, DeviceWatch& device) : time_(time), device_(device) {}

    void SetLoFrameRate();
    void SetHiFrameRate();
    // From here on the frame rate stays `frameRate` whatever the game asks.
    void LockFrameRate(int frameRate);
    bool IsFrameRateLocked() const { return frameRateLocked_; }

    void SetTimeScaleFast();
    void SetTimeScaleNormal();
    bool IsFastForwarding() const { return fastForwarding_; }
    // Called when fast forward starts or stops (the audio swaps music for its noise).
    std::function<void()> onFastForwardStarted, onFastForwardStopped;

    void SetGamePaused(bool paused);
    bool IsGameCurrentlyPaused() const { return paused_; }
    // A scene change: unpaused, normal speed (fast forward's flag and noise are left to the
    // level that ends it).
    void ResumeForSceneLoad();

    // Once a frame with the frame's scaled duration.
    void Advance(float frameTime);
    float timeSinceStartup() const { return timeSinceStartup_; }

private:
    engine::Time& time_;
    DeviceWatch& device_;
    bool frameRateLocked_ = false;
    bool fastForwarding_ = false;
    bool paused_ = false;
    float timeSinceStartup_ = 0.0f;
};

}  // namespace app
