#pragma once

#include "engine/core/vec.h"
#include "themes/theme_follower.h"

namespace engine::render {
class SpriteRenderer;
}

namespace themes {

// Grows a backdrop by the theme's factor for its kind of scene (menu, level, minigame; the
// first flag set wins). A tiled backdrop keeps its tile density: its tiled size shrinks by
// the same factor as its object grows. A factor of 0 or less leaves it as it was made.
class ScaleBackgroundForTheme : public ThemeFollower {
public:
    bool isMenu = false;
    bool isLevel = false;
    bool isMinigame = false;

protected:
    void Capture() override;
    void Reload(const Theme& theme) override;

private:
    engine::Vec3 initialScale_{1, 1, 1};
    engine::Vec2 initialSpriteSize_{};
    engine::render::SpriteRenderer* spriteRenderer_ = nullptr;
};

}  // namespace themes
