// The main of every test program: pins the environment the tests rely on, then runs them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // No display and no sound card: SDL's dummy drivers. A caller's own choice wins.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
    setenv("GIZMO_SOURCE_DIR", GIZMO_SOURCE_DIR, 0);
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}

// LeakSanitizer (the asan preset): fontconfig keeps its caches for the life of the process on
// purpose; those are not our leaks.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
