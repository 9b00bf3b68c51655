#pragma once

#include "engine/core/component.h"

namespace engine::ui {
class RectTransform;
}

namespace presentation {

// Lifts a bottom bar clear of the system's gesture area or rounded corners: when the scene
// starts, the rectangle moves up by the bottom safe-area margin in canvas units. Without a
// rectangle set, the one on its own object.
class AnchorToBottomSafeArea : public engine::Component {
public:
    engine::ui::RectTransform* rectTransformToAnchor = nullptr;

    // Canvas units for a margin of screen pixels on a screen of that size (the reference
    // canvas is 1440 x 2560).
    static float MarginInCanvasUnits(float marginPixels, float screenWidth, float screenHeight);

protected:
    void Start() override;
};

}  // namespace presentation
