/*
 * Assembles the theme manager window as an object tree and wires its parts into one ThemeManager
 * on the root canvas. The root holds the dim layer, then the sliding window, then the two shared
 * windows. The screen frame comes first because the bar controls and the scrolling list are
 * attached to its objects, and the list of rows is built last.
 */
#include "menus/theme_manager/theme_manager_window.h"

#include "app/global_state.h"
#include "engine/anim/animator.h"
#include "engine/anim/common_states.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_factory.h"
#include "menus/menu_frame.h"
#include "presentation/ui_kit.h"
#include "menus/theme_manager/theme_manager.h"
#include "menus/theme_manager/theme_manager_parts.h"

namespace menus {

namespace {

constexpr float NAV_BAR_HEIGHT = 250.0f;
constexpr float ROWS_MARGIN = 60.0f;
constexpr float BAR_BUTTON_SIZE = 170.0f;

void BuildBarControls(engine::World& world, const menus::MenuFrame& frame, ThemeManager* manager) {
    menus::AddBarTitle(world, frame, "Themes");
    Object* bar = &frame.navBar->object();
    manager->numCoins = menus::Counter(world, "Coins", bar, {372, 124}, "UI.Icon.Coin");
    // The counter returns its label; the parent of that label is the pill that has to be moved.
    auto* pill = manager->numCoins->object().parent()->GetComponent<ui::RectTransform>();
    kit::Place(*pill, {0, 0.5f}, {0, 0.5f}, {104, menus::BAR_CENTRE_Y}, pill->sizeDelta());
    // The handler keeps a plain pointer to the manager, which sits on the root above this button
    // in the same tree.
    ui::Button* close = kit::RoundButton(world, "Close", bar, BAR_BUTTON_SIZE, "UI.Icon.Close",
                                         [manager] { manager->CloseWindow(); });
    // Anchored to the bar's right edge but positioned by its centre: 40 + 170 / 2 = 125 units in,
    // which leaves a 40-unit gap beside the button.
    kit::Place(*close, {1, 0.5f}, {0.5f, 0.5f},
               {-(40 + BAR_BUTTON_SIZE * 0.5f), menus::BAR_CENTRE_Y},
               {BAR_BUTTON_SIZE, BAR_BUTTON_SIZE});
}

void BuildRows(engine::World& world, const menus::MenuFrame& frame, ThemeManager* manager) {
    const app::GlobalState* g = app::GlobalState::instance;
    // Without an application object the count is 0, so the loop below never dereferences the null
    // pointer.
    const std::size_t count = g ? g->themesList().size() : 0;
    const float pitch = THEME_ROW_SIZE.y + THEME_ROW_GAP;
    // The last row has no gap after it, so one gap is taken off. Three rows have a pitch of 610
    // and need 120 + 1830 - 50 = 1900 units: their tops lie at 60, 670 and 1280, and the last ends
    // at 1840, one margin above the bottom.
    const float height = ROWS_MARGIN * 2 + pitch * static_cast<float>(count) - THEME_ROW_GAP;
    ui::ScrollViewParts list =
        ui::CreateScrollView(world, "ThemeList", &frame.contentSpacer->object(), {}, height);
    list.scrollView->GetComponent<ui::RectTransform>()->Stretch();
    list.scrollView->SetMovementType(ui::ScrollView::MovementType::Clamped);
    manager->themeContent = list.content;
    for (std::size_t i = 0; i < count; ++i) {
        // The list entry is dereferenced unchecked, so every index below the list's size must
        // yield a theme.
        BuildThemeRow(world, &list.content->object(), *g->themesList().Get(i),
                      ROWS_MARGIN + pitch * static_cast<float>(i), *manager);
    }
}

}  // namespace

Object* BuildThemeManager(engine::World& world) {
    // Every component is configured before any of them wakes.
    engine::World::ConstructionScope scope(world);
    ui::Canvas* canvas =
        ui::CreateCanvas(world, "ThemeManager", "Modals", THEME_MANAGER_SORTING_ORDER);
    Object* root = &canvas->object();
    auto* manager = root->AddComponent<ThemeManager>();
    manager->canvas = canvas;

    // Dims the screen beneath while the window slides over it, and takes its touches.
    ui::Image* shade = ui::CreateImage(world, "Dim", root, {}, Color(0.0f, 0.0f, 0.0f, 0.55f));
    shade->rectTransform().Stretch();

    ui::RectTransform* window = ui::CreateUiObject(world, "Window", root);
    window->Stretch();
    menus::MenuFrameOptions options;
    options.navBarHeight = NAV_BAR_HEIGHT;
    menus::MenuFrame frame;
    menus::BuildScreenParts(world, &window->object(), options, frame);
    // Start lays out the bar through these pointers, so they are copied from the frame before the
    // construction scope ends.
    manager->topSpacer = frame.topSpacer;
    manager->navBarContainer = frame.navBarContainer;
    manager->navBar = frame.navBar;
    manager->contentSpacer = frame.contentSpacer;
    BuildBarControls(world, frame, manager);

    // The shared windows after the window (they draw over it) and before the rows, which
    // refer to them.
    BuildNotEnoughCoinsWindow(world, root, *manager);
    BuildSpendCoinsWindow(world, root, *manager);
    // Each row copies the shared windows' pointers out of the manager as it is built, so setting
    // those fields later would not reach the rows.
    BuildRows(world, frame, manager);

    // The animator sits on the inner window rather than the root, so the dim layer and the shared
    // windows do not slide along with it.
    auto* slide = window->object().AddComponent<engine::anim::Animator>();
    // Opened over a minigame, the window pauses it: it slides on the player's time.
    slide->SetUnscaledTime(true);
    engine::anim::BuildSlideIn(*slide);
    slide->SetBool("display", true);
    return root;
}

}  // namespace menus
