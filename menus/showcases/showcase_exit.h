#pragma once

#include "app/global_state.h"
#include "presentation/sound_calls.h"

namespace menus {

// A showcase's way on: the click, then the scene the application object stored for after it.
inline void LeaveShowcase() {
    presentation::PlayUIClick();
    if (app::GlobalState* g = app::GlobalState::instance) g->ExitShowcase();
}

}  // namespace menus
