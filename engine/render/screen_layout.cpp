#include "engine/render/screen_layout.h"

namespace engine::render {

ScreenLayout ScreenLayout::Letterbox(int targetWidth, int targetHeight) {
    ScreenLayout layout;
    layout.targetWidth = targetWidth > 0 ? targetWidth : 0;
    layout.targetHeight = targetHeight > 0 ? targetHeight : 0;
    int w = layout.targetWidth, h = layout.targetHeight;
    // Integer arithmetic so the area is the same on every machine: the widest 9:16 area of
    // whole pixels that fits, rounded down on the side that is cut.
    long long widthFromHeight = static_cast<long long>(h) * ASPECT_WIDTH / ASPECT_HEIGHT;
    int areaW, areaH;
    if (widthFromHeight <= w) {
        areaW = static_cast<int>(widthFromHeight);
        areaH = h;
    } else {
        areaW = w;
        areaH = static_cast<int>(static_cast<long long>(w) * ASPECT_HEIGHT / ASPECT_WIDTH);
    }
    layout.gameArea = {(w - areaW) / 2, (h - areaH) / 2, areaW, areaH};
    return layout;
}

}  // namespace engine::render
