#pragma once

#include "engine/core/component.h"

namespace presentation {

// Placed in scenes where the low-battery window may come up: after every frame, when the
// battery is low and not charging (and, with `checkIfLevelIsRunning`, no run is under way), it
// asks the application object to show the window, which it does only once its interval passed.
class LowBatteryNotificationTrigger : public engine::Component {
public:
    bool checkIfLevelIsRunning = false;

protected:
    void LateUpdate() override;
};

}  // namespace presentation
