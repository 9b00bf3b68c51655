/*
 * Turns the game's requests for frame rate, speed and pause into settings on the engine's clock,
 * keeping its own flags beside them. Play time grows only through Advance, which the pause flag
 * holds still.
 */
#include "app/play_clock.h"

#include "app/device_watch.h"
#include "engine/core/time.h"

namespace app {

void PlayClock::SetLoFrameRate() {
    if (!frameRateLocked_) time_.SetTargetFrameRate(LO_FRAME_RATE);
}

void PlayClock::SetHiFrameRate() {
    if (!frameRateLocked_) time_.SetTargetFrameRate(HI_FRAME_RATE);
}

// Sets the rate directly, past the check in the two setters above, so a later lock can still
// replace an earlier one.
void PlayClock::LockFrameRate(int frameRate) {
    frameRateLocked_ = true;
    time_.SetTargetFrameRate(frameRate);
}

void PlayClock::SetTimeScaleFast() {
    time_.SetTimeScale(FAST_TIME_SCALE);
    fastForwarding_ = true;
    if (onFastForwardStarted) onFastForwardStarted();
}

void PlayClock::SetTimeScaleNormal() {
    time_.SetTimeScale(1.0f);
    bool was = fastForwarding_;
    // Cleared before the callback runs, so a listener that asks IsFastForwarding already gets
    // false; the callback is skipped when fast forward was not on.
    fastForwarding_ = false;
    if (was && onFastForwardStopped) onFastForwardStopped();
}

void PlayClock::SetGamePaused(bool paused) {
    paused_ = paused;
    time_.SetTimeScale(paused ? 0.0f : 1.0f);
    if (paused) device_.SetScreenWaitingForUserInput();
}

void PlayClock::ResumeForSceneLoad() {
    paused_ = false;
    time_.SetTimeScale(1.0f);
}

void PlayClock::Advance(float frameTime) {
    if (!paused_) timeSinceStartup_ += frameTime;
}

}  // namespace app
