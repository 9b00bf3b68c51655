#pragma once

#include "engine/core/component.h"

namespace engine::render {
class SpriteRenderer;
}
namespace engine::ui {
class Image;
}

namespace presentation {

// Flashes an image or sprite between two colours of the current theme's palette every half
// second: `color2` while colorFlag is false, `color1` while it is true (palette numbers,
// 1-based). With numFlashes 0 it flashes for ever; otherwise it toggles that many times and
// then rests, still recolouring itself after a theme switch.
class FlashingSprite : public engine::Component {
public:
    static constexpr float FLASH_SECONDS = 0.5f;

    int color1 = 1;
    int color2 = 2;
    int numFlashes = 0;

    bool colorFlag = false;
    float timer = 0.0f;
    engine::ui::Image* image = nullptr;
    engine::render::SpriteRenderer* spriteRenderer = nullptr;
    int themeCounter = -1;
    int timesFlashed = 0;

    // Paints the colour the flag asks for from the current theme (nothing without a theme).
    void UpdateColor();

protected:
    // Clears flag, timer and count and paints the first colour.
    void Start() override;
    // After every frame: the flash clock, else a theme switch.
    void LateUpdate() override;
};

}  // namespace presentation
