/*
 * Runs the timers behind screen sleep, battery polling and the low-battery warning, and works out
 * the safe-area margins. The setters and queries only touch stored state, and Advance must be
 * called each frame for the countdowns to move.
 */
#include "app/device_watch.h"

#include <algorithm>
#include <cmath>

namespace app {

void DeviceWatch::Advance(float frameTime) {
    if (screenTimeoutTimerSet_) {
        if (screenTimeoutTimer_ > 0.0f) screenTimeoutTimer_ -= frameTime;
        if (screenTimeoutTimer_ <= 0.0f) {
            setDisplayNeverSleeps_(false);
            // Clearing the flag makes the switch back to normal sleep happen once per countdown.
            screenTimeoutTimerSet_ = false;
        }
    }
    batteryCheckCounter_ += frameTime;
    // The interval stands still while the warning is showing, so it counts from the moment the
    // window closes.
    if (!showingLowBatteryWarning_) lowBatteryDisplayCounter_ += frameTime;
    if (batteryCheckCounter_ > BATTERY_POLL_SECONDS) {
        PollBattery();
        batteryCheckCounter_ = 0.0f;
    }
}

// ---- screen sleep ------------------------------------------------------------------------

void DeviceWatch::SetScreenWaitingForUserInput() {
    setDisplayNeverSleeps_(false);
    screenTimeoutTimerSet_ = false;
}

void DeviceWatch::DelayScreenWaitingForUserInput() {
    // Sleep stays as it is until Advance has used up the 15 seconds. Calling again restarts the
    // full time.
    screenTimeoutTimer_ = SCREEN_TIMEOUT_SECONDS;
    screenTimeoutTimerSet_ = true;
}

void DeviceWatch::SetScreenBeingWatchedByUser() {
    setDisplayNeverSleeps_(true);
    screenTimeoutTimerSet_ = false;
}

// ---- battery ----------------------------------------------------------------------------

void DeviceWatch::PollBattery() {
    auto reading = engine::platform::ReadBattery(powerSupplyRoot);
    lastBatteryLevel_ = reading.level;
    lastBatteryStatus_ = reading.status;
}

bool DeviceWatch::IsBatteryLow() const {
    // The level is -1 until a poll has run, and that must not pass for an empty battery.
    return lastBatteryLevel_ >= 0.0f && lastBatteryLevel_ <= 0.15f;
}

bool DeviceWatch::IsBatteryCharging() const {
    return lastBatteryStatus_ == engine::platform::BatteryStatus::Charging;
}

bool DeviceWatch::TakeLowBatteryWarningTurn() {
    if (lowBatteryDisplayCounter_ < LOW_BATTERY_DISPLAY_INTERVAL) return false;
    lowBatteryDisplayCounter_ = 0.0f;
    showingLowBatteryWarning_ = true;
    return true;
}

// ---- safe area ---------------------------------------------------------------------------

float DeviceWatch::GetUIScalePct() {
    const auto& screen = engine::platform::CurrentScreen();
    // The mean of both ratios: 1080 x 2400 gives (0.75 + 0.9375) / 2 = 0.84375.
    return (static_cast<float>(screen.width) / 1440.0f +
            static_cast<float>(screen.height) / 2560.0f) *
           0.5f;
}

void DeviceWatch::RefreshSafeArea() {
    safeArea_ = engine::platform::CurrentScreen().safeArea;
}

engine::Rect DeviceWatch::GetSafeArea() {
    // Read once and then kept, so a changed screen shows up here only after RefreshSafeArea.
    if (!safeAreaRetrieved_) {
        RefreshSafeArea();
        safeAreaRetrieved_ = true;
    }
    return safeArea_;
}

float DeviceWatch::GetTopSafeAreaMarginInScreenPixels() {
    engine::Rect safe = GetSafeArea();
    float height = static_cast<float>(engine::platform::CurrentScreen().height);
    // y is measured from the bottom edge: on a height of 2400, a safe area at y 60 and 2240 high
    // leaves 100 on top.
    return std::max(height - safe.y - safe.height, 0.0f);
}

float DeviceWatch::GetBottomSafeAreaMarginInScreenPixels() {
    return std::max(GetSafeArea().y, 0.0f);
}

int DeviceWatch::GetTopSpaceHeight() {
    float margin = std::max(GetTopSafeAreaMarginInScreenPixels(), 0.0f);
    // Rounded up so the spacer never falls short: 100 / 0.84375 is 118.5, giving 119.
    return static_cast<int>(std::ceil(margin / GetUIScalePct()));
}

}  // namespace app
