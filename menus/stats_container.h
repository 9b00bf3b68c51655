#pragma once

#include "engine/core/component.h"

namespace engine::ui {
class RectTransform;
}

namespace menus {

// Keeps the main menu's stats area readable on a short screen: once, at its first frame, when
// the area would be less than `minimumHeightInCanvasPixels` tall on this screen, its top edge
// is raised by the shortfall.
//
// Both rectangles stretch vertically; `statsContainer` lies in `content`, which reaches the
// bottom of the screen and starts below the navigation bar.
class StatsContainer : public engine::Component {
public:
    engine::ui::RectTransform* content = nullptr;
    engine::ui::RectTransform* statsContainer = nullptr;
    float minimumHeightInCanvasPixels = 0.0f;
    bool adjusted = false;

    // The canvas units the top edge must rise for a screen of that height and scale (screen
    // pixels per canvas unit), from the offsets (canvas units) the rectangles have; 0 when
    // the area is tall enough.
    static float Shortfall(float screenHeight, float scale, float statsBottom, float statsTop,
                           float contentTop, float minimumHeight);

    // The adjustment, once.
    void Adjust();

protected:
    void Update() override { Adjust(); }
};

}  // namespace menus
