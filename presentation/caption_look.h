#pragma once

#include "themes/theme_follower.h"

namespace engine::ui {
class Label;
}

namespace presentation {

// The look of a caption on a coloured surface (a button, a ribbon, a counter, the backdrop):
// the theme's outlined text material and one plain palette colour, the theme's light text
// colour unless told otherwise. A gradient would muddy small captions on saturated buttons.
class CaptionLook : public themes::ThemeFollower {
public:
    static constexpr int TEXT_LIGHT = 5;  // palette number of "text light"

    int materialNumber = 2;  // 1-based, into the theme's text materials
    int colorNumber = TEXT_LIGHT;

protected:
    void Capture() override;
    void Reload(const themes::Theme& theme) override;

private:
    engine::ui::Label* label_ = nullptr;
};

}  // namespace presentation
