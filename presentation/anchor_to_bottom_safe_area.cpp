/*
 * Raises a rectangle once, at start, by the device's bottom margin converted from screen pixels to
 * canvas units; without a rectangle, a device service or a positive margin it stays where it is.
 */
#include "presentation/anchor_to_bottom_safe_area.h"

#include "app/device_watch.h"
#include "engine/core/runtime.h"
#include "engine/core/object.h"
#include "engine/platform/device.h"
#include "engine/ui/rect_transform.h"

namespace presentation {

float AnchorToBottomSafeArea::MarginInCanvasUnits(float marginPixels, float screenWidth,
                                                  float screenHeight) {
    // Averages the width and height scales: 1080 x 2400 gives (0.75 + 0.9375) / 2 = 0.84375, so a
    // 54 pixel margin becomes 64 units. A zero-sized screen yields 0 instead of a division by
    // zero.
    float scale = (screenWidth / 1440.0f + screenHeight / 2560.0f) * 0.5f;
    return scale > 0.0f ? marginPixels / scale : 0.0f;
}

void AnchorToBottomSafeArea::Start() {
    engine::ui::RectTransform* rect =
        rectTransformToAnchor ? rectTransformToAnchor : GetComponent<engine::ui::RectTransform>();
    app::DeviceWatch* device = runtime().Service<app::DeviceWatch>();
    if (!rect || !device) return;
    const engine::platform::Screen& screen = engine::platform::CurrentScreen();
    float lift =
        MarginInCanvasUnits(device->GetBottomSafeAreaMarginInScreenPixels(),
                            static_cast<float>(screen.width), static_cast<float>(screen.height));
    if (lift <= 0.0f) return;
    engine::Vec2 p = rect->anchoredPosition();
    rect->SetAnchoredPosition({p.x, p.y + lift});
}

}  // namespace presentation
