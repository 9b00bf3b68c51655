#pragma once

#include "engine/core/vec.h"

namespace engine::render {

// A rectangle of whole pixels in a render target or window: origin top-left, y down.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr bool Contains(float px, float py) const {
        return px >= x && py >= y && px < x + width && py < y + height;
    }
    constexpr bool operator==(const PixelRect&) const = default;
};

// Where the game's portrait area sits in the render target. The game always sees a 9:16 area;
// a window of any other shape shows it centred with black bars (letterbox or pillarbox).
//
// Three coordinate systems meet here:
//  - target pixels: the render target (the window's drawable, HiDPI pixels), origin top-left,
//    y down. Draw items are in these.
//  - screen pixels: the game area only, origin at its bottom-left corner, y up. Touches, camera
//    conversions and the safe area are in these; "screen width/height" is the game area's size.
//  - viewport: the game area as 0..1 on both axes, (0,0) bottom-left, (1,1) top-right.
struct ScreenLayout {
    static constexpr int ASPECT_WIDTH = 9;
    static constexpr int ASPECT_HEIGHT = 16;
    // The logical size of headless runs and screenshots.
    static constexpr int DEFAULT_WIDTH = 720;
    static constexpr int DEFAULT_HEIGHT = 1280;

    int targetWidth = DEFAULT_WIDTH;
    int targetHeight = DEFAULT_HEIGHT;
    PixelRect gameArea{0, 0, DEFAULT_WIDTH, DEFAULT_HEIGHT};

    // The largest 9:16 area of whole pixels that fits the target, centred (odd leftover pixels
    // go to the right / bottom bar). A target of no area gives an empty game area.
    static ScreenLayout Letterbox(int targetWidth, int targetHeight);

    int screenWidth() const { return gameArea.width; }
    int screenHeight() const { return gameArea.height; }

    Vec2 ScreenToTarget(Vec2 screen) const {
        return {gameArea.x + screen.x, gameArea.y + (gameArea.height - screen.y)};
    }
    Vec2 TargetToScreen(Vec2 target) const {
        return {target.x - gameArea.x, gameArea.height - (target.y - gameArea.y)};
    }
    bool operator==(const ScreenLayout&) const = default;
};

}  // namespace engine::render
