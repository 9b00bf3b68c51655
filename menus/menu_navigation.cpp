/*
 * Fits a menu's top to the display and handles its back and theme actions. LayOut, run at Start,
 * shows or hides the bar, then lets LayOutTopBar place it and measure where the content begins.
 */
#include "menus/menu_navigation.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "presentation/sound_calls.h"

namespace menus {

float LayOutTopBar(engine::ui::RectTransform* topSpacer, engine::ui::RectTransform* navBarContainer,
                   engine::ui::RectTransform* navBar, bool showNavBar) {
    app::GlobalState* g = app::GlobalState::instance;
    // Without a GlobalState the top space counts as 0.
    float h = g ? static_cast<float>(g->GetTopSpaceHeight()) : 0.0f;
    if (topSpacer)
        topSpacer->SetSizeWithCurrentAnchors(engine::ui::RectTransform::Axis::Vertical, h);
    if (!showNavBar || !navBarContainer || !navBar) return h;
    engine::Vec2 p = navBarContainer->anchoredPosition();
    navBarContainer->SetAnchoredPosition({p.x, -h});
    // y points up, so the container's offset is negative: with h 80, a bar height of 250 and the
    // bar at 0 in its container, this is 250 - (-80 + 0) = 330. A hidden bar has already returned
    // 80.
    return navBar->rect().height -
           (navBarContainer->anchoredPosition().y + navBar->anchoredPosition().y);
}

void MenuNavigation::LayOut() {
    if (mainCanvas) mainCanvas->SetWorldCamera(engine::render::Camera::Main(world()));
    if (navBarContainer) navBarContainer->object().SetActive(showNavBar);
    float d = LayOutTopBar(topSpacer, navBarContainer, navBar, showNavBar);
    contentOffset_ = d;
    for (engine::ui::RectTransform* spacer : {contentSpacer, contentSpacer2}) {
        if (!spacer) continue;
        engine::Vec2 top = spacer->offsetMax();
        spacer->SetOffsetMax({top.x, -d});
    }
}

void MenuNavigation::Update() {
    app::GlobalState* g = app::GlobalState::instance;
    if (g && g->AndroidBackButtonPressed()) GoBack();
}

void MenuNavigation::GoBack() {
    // Checked before the click, so a menu with no way back stays silent.
    if (previousMenuScene.empty()) return;
    presentation::PlayUIClick();
    app::GlobalState::LoadScene(previousMenuScene);
}

void MenuNavigation::ShowThemeManager() {
    presentation::PlayUIClick();
    if (app::GlobalState* g = app::GlobalState::instance) g->ShowThemeManager(this);
}

}  // namespace menus
