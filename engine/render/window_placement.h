#pragma once

namespace engine::render {

// Where the game's window sits and how big it is, in window points, as it was when the game
// last quit; the next start opens it there. The size and position are those of the window
// out of full screen (a window quit in full screen comes back in full screen, and leaving full
// screen gives the old window back).
struct WindowPlacement {
    int x = 0;
    int y = 0;
    bool hasPosition = false;  // false: centred on the first display
    int width = 0;             // 0: a 9:16 size picked from the display
    int height = 0;
    bool fullScreen = false;

    bool operator==(const WindowPlacement&) const = default;
};

}  // namespace engine::render
