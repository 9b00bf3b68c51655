#pragma once

#include "app/global_state.h"
#include "engine/core/component.h"
#include "presentation/sound_calls.h"

namespace menus {

// The power-up screen's component: when the screen starts it plays the menu music and lets
// the display sleep as the system says. It has no other behaviour.
class PowerupMenu : public engine::Component {
protected:
    void Start() override {
        presentation::PlayMenuMusic();
        if (app::GlobalState::instance) app::GlobalState::instance->SetScreenWaitingForUserInput();
    }
};

}  // namespace menus
