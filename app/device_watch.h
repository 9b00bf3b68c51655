#pragma once

#include <filesystem>
#include <functional>

#include "engine/core/vec.h"
#include "engine/platform/device.h"
#include "engine/platform/display_sleep.h"

namespace app {

// What the game watches of the device: when the screen may sleep (never during a run; 15 s
// after one ends), the battery (read every 5 s, low at 15 % or less) and when the low-battery
// window may show again, and the safe area with the margins and the top spacer every screen
// leaves for it.
class DeviceWatch {
public:
    static constexpr float LOW_BATTERY_DISPLAY_INTERVAL = 4000000.0f;
    static constexpr float BATTERY_POLL_SECONDS = 5.0f;
    static constexpr float SCREEN_TIMEOUT_SECONDS = 15.0f;

    // `setDisplayNeverSleeps` switches the system's sleep off (true) or back on (false).
    explicit DeviceWatch(std::function<void(bool)> setDisplayNeverSleeps =
                             engine::platform::SetDisplayNeverSleeps)
        : setDisplayNeverSleeps_(std::move(setDisplayNeverSleeps)) {}

    // Once a frame with the frame's scaled duration: the screen-sleep countdown, the battery
    // poll and the low-battery window's interval.
    void Advance(float frameTime);

    // ---- screen sleep ---------------------------------------------------------------------
    void SetScreenWaitingForUserInput();
    void DelayScreenWaitingForUserInput();
    void SetScreenBeingWatchedByUser();
    bool IsScreenTimeoutRunning() const { return screenTimeoutTimerSet_; }

    // ---- battery --------------------------------------------------------------------------
    // Where the battery is read from (tests point it at a fake folder).
    std::filesystem::path powerSupplyRoot = "/sys/class/power_supply";
    void PollBattery();
    bool IsBatteryLow() const;
    bool IsBatteryCharging() const;
    // True, and the interval starts again, when the low-battery window may show now.
    bool TakeLowBatteryWarningTurn();
    void LowBatteryWarningWindowDestroyed() { showingLowBatteryWarning_ = false; }

    // ---- safe area ------------------------------------------------------------------------
    // Screen pixels per unit of the 1440 x 2560 reference canvas.
    static float GetUIScalePct();
    void RefreshSafeArea();
    engine::Rect GetSafeArea();
    float GetTopSafeAreaMarginInScreenPixels();
    float GetBottomSafeAreaMarginInScreenPixels();
    // Reference-canvas units of the spacer above every screen's header.
    int GetTopSpaceHeight();

private:
    std::function<void(bool)> setDisplayNeverSleeps_;
    bool screenTimeoutTimerSet_ = false;
    float screenTimeoutTimer_ = 0.0f;
    float lastBatteryLevel_ = -1.0f;
    engine::platform::BatteryStatus lastBatteryStatus_ = engine::platform::BatteryStatus::Unknown;
    float batteryCheckCounter_ = 0.0f;
    float lowBatteryDisplayCounter_ = 0.0f;
    bool showingLowBatteryWarning_ = false;
    engine::Rect safeArea_{};
    bool safeAreaRetrieved_ = false;
};

}  // namespace app
