/*
 * Checks once a frame and requests the warning only after the application object, the level and
 * the battery have each had a chance to stop it.
 */
#include "presentation/low_battery_notification_trigger.h"

#include "app/global_state.h"
#include "engine/core/runtime.h"
#include "presentation/level_status.h"

namespace presentation {

void LowBatteryNotificationTrigger::LateUpdate() {
    app::GlobalState* g = app::GlobalState::instance;
    if (!g) return;
    if (checkIfLevelIsRunning) {
        const LevelStatus* level = LevelStatus::Of(runtime());
        // With no level status, as in menus, the request still goes ahead.
        if (level && level->IsRunning()) return;
    }
    if (!g->IsBatteryLow() || g->IsBatteryCharging()) return;
    g->ShowLowBatteryWarning();
}

}  // namespace presentation
