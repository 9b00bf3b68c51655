#pragma once

#include <string>

#include "app/global_state.h"
#include "engine/core/component.h"

namespace engine::ui {
class Canvas;
class RectTransform;
}  // namespace engine::ui

namespace menus {

// The frame every menu scene carries: it lays out the top spacer (the display cut-out's
// height), the navigation bar below it and the content below the bar when the scene starts,
// and answers the back key by returning to `previousMenuScene`.
//
// The rectangles are objects of the same screen. The top spacer, the bar container and the
// bar are anchored to the top of the screen with a top pivot; the content spacers stretch
// over the screen and get their top offset from here.
class MenuNavigation : public engine::Component, public app::IThemeManagerDestroyedListener {
public:
    engine::ui::Canvas* mainCanvas = nullptr;
    engine::ui::RectTransform* topSpacer = nullptr;
    engine::ui::RectTransform* navBarContainer = nullptr;
    engine::ui::RectTransform* navBar = nullptr;
    bool showNavBar = true;
    // Where back leads; empty on the main menu (back then does nothing at all).
    std::string previousMenuScene;
    engine::ui::RectTransform* contentSpacer = nullptr;
    engine::ui::RectTransform* contentSpacer2 = nullptr;

    // Bound to the bar's back button and to the back key: click and load the previous menu.
    void GoBack();
    // Bound to the bar's theme button: click and open the theme manager window.
    void ShowThemeManager();
    void OnThemeManagerDestroyed() override {}

    // The content's top offset below the spacer and the bar (canvas units), as laid out.
    float ContentOffset() const { return contentOffset_; }

    // The layout step, also run when the scene starts.
    void LayOut();

protected:
    void Start() override { LayOut(); }
    void Update() override;

private:
    float contentOffset_ = 0.0f;
};

// The shared top of a screen, laid out below the display cut-out: the spacer gets the cut-out's
// height `h` (canvas units); with the bar shown, its container moves down by `h`. Answers how
// far below the screen's top edge the content starts (canvas units). The theme manager window
// lays out its own bar the same way.
float LayOutTopBar(engine::ui::RectTransform* topSpacer, engine::ui::RectTransform* navBarContainer,
                   engine::ui::RectTransform* navBar, bool showNavBar);

}  // namespace menus
