#include "menus/menu_navigation.h"

#include "app/scene_catalogue.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "presentation/sound_calls.h"

namespace menus {

void OpenThemeManager(app::IThemeManagerDestroyedListener* listener) {
    app::GlobalState* g = app::GlobalState::instance;
    if (!g) return;
    if (!g->themeManagerPrefab) {
        // Without its window, asking for it would only close the back key for good.
        app::GlobalState::LoadScene(app::scenes::THEME_MANAGER);
        return;
    }
    g->ShowThemeManager(listener);
}

void MenuNavigation::LayOut() {
    if (mainCanvas) mainCanvas->SetWorldCamera(engine::render::Camera::Main(world()));
    if (navBarContainer) navBarContainer->object().SetActive(showNavBar);
    app::GlobalState* g = app::GlobalState::instance;
    float h = g ? static_cast<float>(g->GetTopSpaceHeight()) : 0.0f;
    if (topSpacer)
        topSpacer->SetSizeWithCurrentAnchors(engine::ui::RectTransform::Axis::Vertical, h);
    float d = h;
    if (showNavBar && navBarContainer && navBar) {
        engine::Vec2 p = navBarContainer->anchoredPosition();
        navBarContainer->SetAnchoredPosition({p.x, -h});
        d = navBar->rect().height -
            (navBarContainer->anchoredPosition().y + navBar->anchoredPosition().y);
    }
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
    if (previousMenuScene.empty()) return;
    presentation::PlayUIClick();
    app::GlobalState::LoadScene(previousMenuScene);
}

void MenuNavigation::ShowThemeManager() {
    presentation::PlayUIClick();
    OpenThemeManager(this);
}

}  // namespace menus
