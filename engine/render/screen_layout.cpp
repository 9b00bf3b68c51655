#include "engine/render/screen_layout.h"

#include <algorithm>

namespace engine::render {

ScreenLayout ScreenLayout::Letterbox(int targetWidth, int targetHeight) {
    ScreenLayout layout;
    layout.targetWidth = targetWidth > 0 ? targetWidth : 0;
    layout.targetHeight = targetHeight > 0 ? targetHeight : 0;
    int w = layout.targetWidth, h = layout.targetHeight;
    // Integer arithmetic so the area is the same on every machine: as wide as the height
    // allows (rounded down), then as tall as that width asks (rounded up, within the target),
    // so the area is never off 9:16 by a whole pixel.
    long long widthFromHeight = static_cast<long long>(h) * ASPECT_WIDTH / ASPECT_HEIGHT;
    int areaW = static_cast<int>(std::min<long long>(w, widthFromHeight));
    long long heightFromWidth =
        (static_cast<long long>(areaW) * ASPECT_HEIGHT + ASPECT_WIDTH - 1) / ASPECT_WIDTH;
    int areaH = static_cast<int>(std::min<long long>(h, heightFromWidth));
    layout.gameArea = {(w - areaW) / 2, (h - areaH) / 2, areaW, areaH};
    return layout;
}

}  // namespace engine::render
