// The main menu's layout. Reference canvas 1440 x 2560: the bar with the totals and the
// settings button on top, then the stats area (the next level to play and the group tabs),
// the scrolling one-cup levels, and the bottom bar with minigames, daily puzzles, themes and
// the support notice.
#include <array>

#include "app/app_config.h"
#include "app/global_state.h"
#include "app/scene_catalogue.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_factory.h"
#include "menus/first_tutorial.h"
#include "menus/level_button.h"
#include "menus/level_tabs.h"
#include "menus/main_menu.h"
#include "menus/menu_frame.h"
#include "menus/menu_modals.h"
#include "menus/menu_navigation.h"
#include "menus/menu_scenes.h"
#include "menus/stats_container.h"
#include "menus/up_next_panel.h"
#include "presentation/medal_display.h"
#include "presentation/low_battery_notification_trigger.h"
#include "presentation/ui_kit.h"

namespace menus {

namespace kit = presentation::kit;
using engine::Vec2;

namespace {

constexpr float NAV_BAR_HEIGHT = 250.0f;
constexpr float BOTTOM_BAR_HEIGHT = 300.0f;
constexpr float STATS_HEIGHT = 600.0f;
// Space above the first and below the last row of levels; it enters both the scroll height and the
// grid's top offset.
constexpr float GRID_MARGIN = 30.0f;

// Accepts null, so a missing medal object becomes a null field, which the menu's start skips.
presentation::MedalDisplay* MedalOf(engine::Object* o) {
    return o ? o->GetComponent<presentation::MedalDisplay>() : nullptr;
}

// The support address, read at build time (the application object may not be up yet).
bool SupportConfigured(const engine::Runtime& runtime) {
    // A running GlobalState has the settings in force; before it exists the runtime's
    // configuration stands in for it.
    app::GlobalState* g = app::GlobalState::instance;
    const app::Settings& settings = g ? g->settings() : app::AppConfig::Of(runtime).settings;
    return !settings.supportEmail.empty();
}

void BuildTotals(engine::World& world, const MenuFrame& frame, MainMenu* menu) {
    engine::Object* bar = &frame.navBar->object();
    const std::array<const char*, 3> icons = {"UI.Icon.Coin", "UI.Icon.Star", "UI.Icon.Token"};
    // Must keep the order of the icons: the loop pairs them by index and writes each new label
    // into the menu's field.
    const std::array<engine::ui::Label**, 3> labels = {&menu->numCoins, &menu->numStars,
                                                       &menu->numTokens};
    for (std::size_t i = 0; i < icons.size(); ++i) {
        engine::ui::Label* count =
            Counter(world, std::string("Counter.") + icons[i], bar, {372, 124}, icons[i]);
        // The label sits inside the pill, and the pill is what has to be placed.
        auto* pill = count->object().parent()->GetComponent<engine::ui::RectTransform>();
        // Left edges at x = 104, 482 and 860. A pill 372 wide leaves a gap of 6, and the last one
        // ends at 1232, just short of the settings button, which begins at 1440 - 115 - 80 = 1245.
        kit::Place(*pill, {0, 0.5f}, {0, 0.5f},
                   {104.0f + 378.0f * static_cast<float>(i), BAR_CENTRE_Y}, pill->sizeDelta());
        *labels[i] = count;
    }
    engine::ui::Button* settings =
        kit::RoundButton(world, "Settings", bar, 160, "UI.Icon.Settings",
                         [menu] { menu->LoadScene(app::scenes::SETTINGS_MENU); });
    kit::Place(*settings, {1, 0.5f}, {0.5f, 0.5f}, {-115, BAR_CENTRE_Y}, {160, 160});
}

void BuildBottomButtons(engine::World& world, const MenuFrame& frame, MainMenu* menu) {
    engine::ui::RectTransform* row = BuildBottomBar(world, frame, BOTTOM_BAR_HEIGHT);
    struct Entry {
        const char* name;
        const char* icon;
        const char* caption;
        std::function<void()> onClick;
    };
    // The list's length sets the spacing below, so an entry can be added without touching the
    // layout. Minigames has to stay first, because the medal is attached by index.
    std::vector<Entry> entries = {
        {"Minigames", "UI.Icon.Minigames", "Minigames", [menu] { menu->SelectMinigames(); }},
        {"DailyPuzzles", "UI.Icon.Calendar", "Daily", [menu] { menu->OpenDailyPuzzleMenu(); }},
        {"Themes", "UI.Icon.Theme", "Themes", [menu] { menu->ShowThemeManager(); }},
    };
    // The support notice needs an address to give.
    if (SupportConfigured(world.runtime()))
        entries.push_back({"Support", "UI.Icon.Mail", "Help", [menu] { menu->OpenFeedbackURL(); }});
    // Three entries get 480 units each, four get 360.
    const float pitch = 1440.0f / static_cast<float>(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The middle of the entry's share: 240, 720 and 1200 for three entries, 180, 540, 900 and
        // 1260 for four.
        const float x = pitch * (static_cast<float>(i) + 0.5f);
        engine::ui::Button* button = kit::RoundButton(world, entries[i].name, &row->object(), 170,
                                                      entries[i].icon, entries[i].onClick);
        kit::Place(*button, {0, 0}, {0.5f, 0.5f}, {x, 178}, {170, 170});
        engine::ui::Label* caption =
            kit::Text(world, std::string(entries[i].name) + "Caption", &row->object(), {pitch, 70},
                      entries[i].caption, 46, kit::Look::OnColor);
        // The caption covers heights 17 to 87 and the button above it 93 to 263, so they do not
        // overlap within the 300-unit bar. The 20 units taken off the width keep neighbouring
        // captions apart.
        kit::Place(caption->rectTransform(), {0, 0}, {0.5f, 0.5f}, {x, 52}, {pitch - 20, 70});
        // Only the minigames button carries a medal, the one for all minigames together.
        if (i == 0) {
            engine::Object* medal = Medal(world, "AllMinigamesMedal", &button->object(), 84);
            medal->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({62, 62});
            menu->allMinigamesMedal = MedalOf(medal);
        }
    }
}

}  // namespace

void BuildMainMenuScene(engine::World& world) {
    MenuFrameOptions options;
    options.navBarHeight = NAV_BAR_HEIGHT;
    options.bottomReserve =
        0.0f;  // the stats area reaches the screen's bottom (see StatsContainer)
    MenuFrame frame = BuildMenuFrame(world, options);
    frame.root->AddComponent<presentation::LowBatteryNotificationTrigger>();
    // Comes before the builders below, which capture this pointer in button actions and fill its
    // fields.
    auto* menu = frame.root->AddComponent<MainMenu>();
    // Has to be set before the menu starts: it turns on the unwritable-save check and the medals.
    menu->isMainMenu = true;

    BuildTotals(world, frame, menu);

    // The stats area: everything from the bar down to the level list.
    engine::Object* content = &frame.contentSpacer->object();
    engine::ui::RectTransform* stats = engine::ui::CreateUiObject(world, "StatsContainer", content);
    // Anchored to all four edges of the content; the offsets that follow then lift the lower edge,
    // leaving a band at the top.
    stats->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    const float contentHeight = 2560.0f - NAV_BAR_HEIGHT;
    // 2560 - 250 = 2310 units of content, so the lower edge is raised by 1710 and 600 remain. This
    // holds for the reference canvas; the StatsContainer added below is given the same 600 as its
    // minimum.
    stats->SetOffsetMin({0, contentHeight - STATS_HEIGHT});
    stats->SetOffsetMax({0, 0});
    auto* keeper = frame.root->AddComponent<StatsContainer>();
    keeper->content = frame.contentSpacer;
    keeper->statsContainer = stats;
    keeper->minimumHeightInCanvasPixels = STATS_HEIGHT;

    engine::ui::RectTransform* upNext = BuildUpNextPanel(world, &stats->object(), menu);
    kit::Place(*upNext, {0.5f, 1}, {0.5f, 1}, {0, -20}, upNext->sizeDelta());
    // Group 0 is the one shown here. The tabs begin at 370 and are 210 high, ending at 580, which
    // leaves 20 units of the stats area below them.
    LevelTabs tabs = BuildLevelTabs(world, &stats->object(), 0, 370, menu);
    // The tabs know nothing of the menu's medal fields, so they are connected here; without this
    // the menu's start would skip them and the medals would not be set.
    menu->oneCupMedal = MedalOf(tabs.oneCupMedal);
    menu->twoCupsMedal = MedalOf(tabs.twoCupsMedal);
    menu->jewelCollectMedal = MedalOf(tabs.jewelCollectMedal);
    menu->twoCupsLock = tabs.twoCupsLock;
    menu->jewelPickupLock = tabs.jewelPickupLock;

    // The one-cup levels scroll between the stats area and the bottom bar.
    const float listHeight = contentHeight - STATS_HEIGHT - BOTTOM_BAR_HEIGHT;
    // 5 * 270 + 2 * 30 = 1410, exactly the list height on the reference canvas (2310 - 600 - 300).
    // A change to the stats area, bottom bar or row pitch therefore decides whether the levels
    // need scrolling there.
    const float gridHeight = LEVEL_GRID_PITCH_Y * LEVEL_GRID_ROWS + GRID_MARGIN * 2;
    engine::ui::ScrollViewParts list =
        engine::ui::CreateScrollView(world, "Levels", content, {1440, listHeight}, gridHeight);
    // Fixed to the bottom edge with a set height, so the list stays directly above the bottom bar
    // whatever the height of the canvas.
    kit::Place(*list.scrollView, {0.5f, 0}, {0.5f, 0}, {0, BOTTOM_BAR_HEIGHT}, {1440, listHeight});
    // The grid is laid inside the scrolled content, so its top offset is counted from there and
    // not from the screen.
    BuildLevelGrid(world, &list.content->object(), 1, GRID_MARGIN, menu);

    BuildBottomButtons(world, frame, menu);

    // The support button works through this field; while it is null a tap gives only the click.
    menu->menuBlocker = BuildMenuBlocker(world);
    // Handed to the menu, whose start shows it in place of the usual contents when the save cannot
    // be written.
    menu->corruptFileNotice = BuildCorruptSaveNotice(world);
    BuildFirstTutorial(world, menu);
}

}  // namespace menus
