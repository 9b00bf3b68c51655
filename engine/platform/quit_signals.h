#pragma once

#include <chrono>

namespace engine::platform {

// SIGTERM and SIGINT for a game in a window. Until its first frame is on screen the player has
// done nothing there is to keep (the save is as it was read), so a request ends the process at
// once: a cold start spends a few hundred milliseconds in work nothing can interrupt, such as a
// software renderer compiling its programs. From the first frame on, a request becomes a quit
// request that the window system hands to the game, which saves and closes as when its window
// is closed. Headless runs keep the default action.
class QuitSignals {
public:
    // Before the video system starts, which then leaves the handlers in place.
    static void Install();
    // The start is over (its first pictures are on screen): requests go to the game from now on.
    static void StartupDone();
    // A request arrived since the last call.
    static bool Take();
    // Sleeps until `until`, or until a request arrives.
    static void RestUntil(std::chrono::steady_clock::time_point until);
};

}  // namespace engine::platform
