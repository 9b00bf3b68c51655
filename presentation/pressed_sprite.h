#pragma once

#include <string>

#include "themes/theme_follower.h"

namespace engine::ui {
class Image;
class Selectable;
}  // namespace engine::ui

namespace presentation {

// Gives a button the current theme's pictures for its states: `spriteName` normally,
// `pressedSpriteName` while a finger holds it down and `disabledSpriteName` while it cannot
// be pressed (either may be empty: the normal picture then serves, tinted by the button).
// Follows theme switches like the other theme followers. Sits on the button's object, whose
// image it paints; do not give that image a second sprite follower.
class PressedSprite : public themes::ThemeFollower {
public:
    int spriteAtlasIndex = themes::Theme::ATLAS_UI;
    std::string spriteName;
    std::string pressedSpriteName;
    std::string disabledSpriteName;

    // The picture name shown now.
    const std::string& ShownName() const;

protected:
    void Capture() override;
    void Reload(const themes::Theme& theme) override;
    void LateUpdate() override;

private:
    enum class Shown { Normal, Pressed, Disabled };
    Shown Wanted() const;

    engine::ui::Image* image_ = nullptr;
    engine::ui::Selectable* selectable_ = nullptr;
    Shown shown_ = Shown::Normal;
};

}  // namespace presentation
