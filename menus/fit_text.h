#pragma once

#include <string>

#include "engine/core/component.h"

namespace engine::ui {
class Label;
}

namespace menus {

// Keeps a one-line label inside its box: after every frame in which its text or box width
// changed, the font size becomes the largest that fits, at most `maxFontSize` (the size it
// was built with) and at least `minFontSize` (below that it overhangs rather than becoming
// unreadable). For counts that grow without bound ("x 1,234,567").
class FitText : public engine::Component {
public:
    float maxFontSize = 0.0f;  // 0: the label's size when the scene starts
    float minFontSize = 24.0f;

    // Refits now.
    void Fit();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::ui::Label* label_ = nullptr;
    std::string fitted_;
    float fittedWidth_ = -1.0f;
};

}  // namespace menus
