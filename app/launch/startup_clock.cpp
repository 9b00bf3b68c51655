#include "app/launch/startup_clock.h"

#include <cstdio>
#include <cstdlib>

namespace app {

void StartupClock::Render(engine::Runtime&) {
    // Systems render in the order they were added; this one comes after the renderer.
    if (drawn_) return;
    drawn_ = true;
    ms_ = std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
    if (std::getenv("GIZMO_STARTUP_REPORT")) std::fprintf(stderr, "first frame drawn after %.1f ms\n", ms_);
}

}  // namespace app
