// The two-cup and jewel-collect menus: the bar with back, the group's name and the theme
// button, the totals, the group tabs, the group's 30 levels and the next level to play. Back
// leads to the main menu.
#include <array>
#include <string>

#include "app/scene_catalogue.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_factory.h"
#include "menus/level_button.h"
#include "menus/level_tabs.h"
#include "menus/main_menu.h"
#include "menus/menu_frame.h"
#include "menus/menu_scenes.h"
#include "menus/up_next_panel.h"
#include "presentation/ui_kit.h"

namespace menus {

namespace kit = presentation::kit;

namespace {

constexpr float NAV_BAR_HEIGHT = 250.0f;
constexpr float TOTALS_HEIGHT = 150.0f;
constexpr float GRID_MARGIN = 30.0f;
constexpr float UP_NEXT_MARGIN = 60.0f;

// group: 1 two cups (levels 31..60), 2 jewel collect (61..90).
void BuildLevelGroupScene(engine::World& world, int group, const std::string& title) {
    MenuFrameOptions options;
    options.navBarHeight = NAV_BAR_HEIGHT;
    options.previousMenuScene = app::scenes::MAIN_MENU;
    MenuFrame frame = BuildMenuFrame(world, options);
    // Created before the bar, tabs and grid because their buttons call into this menu and the
    // counters are stored in its fields.
    auto* menu = frame.root->AddComponent<MainMenu>();
    // This makes the menu's start skip the unwritable-save check and the medals, which belong to
    // the main menu.
    menu->isMainMenu = false;
    AddBackButton(world, frame);
    AddBarTitle(world, frame, title);
    AddThemeButton(world, frame, menu);

    engine::Object* content = &frame.contentSpacer->object();
    const std::array<const char*, 3> icons = {"UI.Icon.Coin", "UI.Icon.Star", "UI.Icon.Token"};
    // Addresses of the menu's fields, in the same order as the icons, so the loop can store each
    // label where the menu's start will look for it.
    const std::array<engine::ui::Label**, 3> labels = {&menu->numCoins, &menu->numStars,
                                                       &menu->numTokens};
    for (std::size_t i = 0; i < icons.size(); ++i) {
        engine::ui::Label* count =
            Counter(world, std::string("Counter.") + icons[i], content, {360, 124}, icons[i]);
        // Counter answers the label inside the pill; it is the parent that has to be moved, so
        // that icon and number travel together.
        auto* pill = count->object().parent()->GetComponent<engine::ui::RectTransform>();
        // The centres come out at x = -400, 30 and 460, with y = -87 below the content's top edge.
        kit::Place(*pill, {0.5f, 1}, {0.5f, 0.5f},
                   {(static_cast<float>(i) - 1.0f) * 430.0f + 30.0f, -TOTALS_HEIGHT * 0.5f - 12},
                   pill->sizeDelta());
        *labels[i] = count;
    }
    // The returned medals and locks are not kept: the menu fills medals only when it is the main
    // menu.
    BuildLevelTabs(world, content, group, TOTALS_HEIGHT + 10, menu);

    // Totals, tabs and their gaps stack to 150 + 10 + 210 + 20 = 390 units above the list.
    const float top = TOTALS_HEIGHT + 10 + LEVEL_TABS_HEIGHT + 20;
    // The next level to play closes the screen: the way on for a player who came to look.
    engine::ui::RectTransform* upNext = BuildUpNextPanel(world, content, menu);
    kit::Place(*upNext, {0.5f, 0}, {0.5f, 0}, {0, UP_NEXT_MARGIN}, upNext->sizeDelta());
    // The margin counts twice, once below the panel and once between the panel and the list.
    const float bottom = UP_NEXT_MARGIN * 2 + UP_NEXT_PANEL_SIZE.y;
    const float listHeight = 2560.0f - NAV_BAR_HEIGHT - top - bottom;
    // Five rows of 270 plus a margin at both ends: 1410. It must agree with the offset and height
    // BuildLevelGrid works with, or the last row is cut off.
    const float gridHeight = LEVEL_GRID_PITCH_Y * LEVEL_GRID_ROWS + GRID_MARGIN * 2;
    engine::ui::ScrollViewParts list =
        engine::ui::CreateScrollView(world, "Levels", content, {1440, listHeight}, gridHeight);
    auto* listRect = list.scrollView->object().GetComponent<engine::ui::RectTransform>();
    // The anchors go to the parent's corners first, as the two offsets that follow are measured
    // from them. The list then takes whatever height lies between tabs and panel, instead of the
    // height worked out for a 2560-unit canvas.
    listRect->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    listRect->SetOffsetMin({0, bottom});
    listRect->SetOffsetMax({0, -top});
    // Group 1 starts at level 31, group 2 at level 61.
    BuildLevelGrid(world, &list.content->object(), 1 + 30 * group, GRID_MARGIN, menu);
}

}  // namespace

void BuildTwoCupMenuScene(engine::World& world) {
    BuildLevelGroupScene(world, 1, "Two Cups");
}

void BuildJewelCollectMenuScene(engine::World& world) {
    BuildLevelGroupScene(world, 2, "Jewel Collect");
}

}  // namespace menus
