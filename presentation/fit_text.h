#pragma once

#include <string>

#include "engine/core/component.h"

namespace engine::ui {
class Label;
}

namespace presentation {

// Keeps a one-line label inside its box: after every frame in which its text or box width
// changed, the font size becomes the largest that fits, at most `maxFontSize` (the size it
// was built with) and at least `minFontSize` (below that it overhangs rather than becoming
// unreadable). For counts that grow without bound ("x 1,234,567") and for titles of any
// length (a level's name in the header, the medal modal's heading).
class FitText : public engine::Component {
public:
    float maxFontSize = 0.0f;  // 0: the label's size when first fitted
    float minFontSize = 24.0f;

    // Gives the label a FitText between those sizes.
    static FitText* AddTo(engine::ui::Label& label, float maxFontSize, float minFontSize);

    // Refits now, also before the component has started (a text set on an object that is
    // switched on in the same frame, so its first frame shows it fitted).
    void Fit();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::ui::Label* label_ = nullptr;
    std::string fitted_;
    float fittedWidth_ = -1.0f;
};

}  // namespace presentation
