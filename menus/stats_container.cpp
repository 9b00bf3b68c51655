/*
 * Measures the stats area in screen pixels and, when it is too short, turns the deficit back into
 * canvas units and adds it to the top offset.
 */
#include "menus/stats_container.h"

#include "app/global_state.h"
#include "engine/platform/device.h"
#include "engine/ui/rect_transform.h"

namespace menus {

float StatsContainer::Shortfall(float screenHeight, float scale, float statsBottom, float statsTop,
                                float contentTop, float minimumHeight) {
    if (scale <= 0.0f) return 0.0f;
    // Offsets 100, -500 and -300 at scale 0.5 on a 1000-pixel screen leave 1000 - 0.5 * 900 = 550;
    // a minimum of 1200 wants 600, so the rise is 50 / 0.5 = 100.
    float available = screenHeight - scale * (statsBottom - statsTop - contentTop);
    float wanted = scale * minimumHeight;
    return wanted > available ? (wanted - available) / scale : 0.0f;
}

void StatsContainer::Adjust() {
    if (adjusted) return;
    // Set before the null check, so a missing rectangle also uses up the single attempt.
    adjusted = true;
    if (!content || !statsContainer) return;
    float scale = app::GlobalState::GetUIScalePct();
    float height = static_cast<float>(engine::platform::CurrentScreen().height);
    float rise =
        Shortfall(height, scale, statsContainer->offsetMin().y, statsContainer->offsetMax().y,
                  content->offsetMax().y, minimumHeightInCanvasPixels);
    if (rise <= 0.0f) return;
    engine::Vec2 top = statsContainer->offsetMax();
    statsContainer->SetOffsetMax({top.x, top.y + rise});
}

}  // namespace menus
