/*
 * Runs the theme manager window from creation to destruction. Awake resets the scroll position,
 * Start fits the bar and the content to the screen, and LateUpdate keeps the coin total current.
 * The close handlers only destroy or hide objects; the application object is told from OnDestroy,
 * so a window that goes away without its close button is reported too.
 */
#include "menus/theme_manager/theme_manager.h"

#include "app/global_state.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "menus/main_menu.h"
#include "menus/menu_navigation.h"
#include "presentation/sound_calls.h"

namespace menus {

using app::GlobalState;

void ThemeManager::Awake() {
    if (!themeContent) return;
    engine::Vec2 top = themeContent->offsetMax();
    themeContent->SetOffsetMax({top.x, 0.0f});
}

void ThemeManager::Start() {
    if (canvas) canvas->SetWorldCamera(engine::render::Camera::Main(world()));
    contentOffset_ = menus::LayOutTopBar(topSpacer, navBarContainer, navBar, true);
    if (contentSpacer) {
        engine::Vec2 top = contentSpacer->offsetMax();
        // The y axis points up, so the distance below the top edge is negated: an offset of 300
        // becomes a top offset of -300.
        contentSpacer->SetOffsetMax({top.x, -contentOffset_});
    }
    for (engine::Object* hidden :
         {coinBonusAnimation, rewardToBeEarnedContent, rewardEarnedContent}) {
        if (hidden) hidden->SetActive(false);
    }
    ShowCoins();
    GlobalState* g = GlobalState::instance;
    if (g && g->analyticsManager) g->analyticsManager->ThemeManagerAccessed();
}

void ThemeManager::ShowCoins() {
    GlobalState* g = GlobalState::instance;
    // Text is rebuilt only when the total differs from the one shown; the initial -1 lets a
    // starting total of 0 be written.
    if (!numCoins || !g || g->GetRuns() == coinsShown_) return;
    coinsShown_ = g->GetRuns();
    numCoins->SetText(menus::MainMenu::CountText(coinsShown_));
}

void ThemeManager::OnDestroy() {
    if (GlobalState* g = GlobalState::instance) g->ThemeManagerDestroyed();
}

void ThemeManager::CloseWindow() {
    object().Destroy();
    presentation::PlayUIClick();
}

void ThemeManager::CloseNotEnoughCoinsWindow() {
    if (notEnoughCoins) notEnoughCoins->SetActive(false);
    presentation::PlayUIClick();
}

void ThemeManager::CloseSpendCoinsWindow() {
    if (spendCoins) spendCoins->SetActive(false);
    presentation::PlayUIClick();
}

}  // namespace menus
