/*
 * Takes the parsed command-line options to a running engine and turns the outcome into an exit
 * code: 1 without a display, 2 for an unknown start scene, 0 after a finished run.
 */
#include "app/launcher.h"

#include <cstdio>
#include <cstdlib>

#include "app/scene_registry.h"
#include "engine/core/runtime.h"

namespace app {

namespace {

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as unset, and either display system is enough.
    return (x && *x) || (wayland && *wayland);
}

}  // namespace

int Launch(const CommandLine& options) {
    if (!options.headless && !HasDisplay()) {
        std::fprintf(stderr,
                     "gizmodrome: there is no display to open a window on (DISPLAY and "
                     "WAYLAND_DISPLAY are unset).\nRun it headless instead, for example:\n\n"
                     "  gizmodrome --headless --frames 600 --screenshot shot.png\n\n");
        return 1;
    }
    engine::Runtime::Options runtimeOptions;
    runtimeOptions.headless = options.headless;
    runtimeOptions.seed = options.seed;
    runtimeOptions.maxFrames = options.frames;
    engine::Runtime runtime(runtimeOptions);

    // Registration has to come before the start scene is requested, since the load looks the scene
    // up by name.
    RegisterScenes(runtime.scenes());
    std::string start = options.scene.empty() ? DEFAULT_START_SCENE : options.scene;
    if (!runtime.scenes().LoadSceneAsync(start)) {
        std::fprintf(stderr, "gizmodrome: no scene is called '%s'\n", start.c_str());
        return 2;
    }
    runtime.Run();
    return 0;
}

}  // namespace app
