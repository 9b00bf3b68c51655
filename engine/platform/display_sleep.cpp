/*
 * Remembers the choice in a flag and passes it to SDL's screen saver switch only while the video
 * subsystem is initialised.
 */
#include "engine/platform/display_sleep.h"

#include <SDL.h>

namespace engine::platform {

namespace {
bool neverSleeps = false;
}

void SetDisplayNeverSleeps(bool value) {
    neverSleeps = value;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (value) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

bool DisplayNeverSleeps() { return neverSleeps; }

}  // namespace engine::platform
