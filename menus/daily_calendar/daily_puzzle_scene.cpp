/*
 * Lays out the daily puzzle screen and hands its pieces to DailyPuzzleMenu, which the buttons
 * call. The calendar's scroll view fills the content area down to a status strip of fixed height.
 * In that strip the loading group, the result icons, the message and the refresh button start
 * hidden, so a state shows when its object is switched on. The menu receives pointers into this
 * tree and a function that builds a calendar month.
 */
#include "menus/daily_calendar/daily_puzzle_scene.h"

#include "app/app_config.h"
#include "app/scene_catalogue.h"
#include "daily/calendar/calendar_templates.h"
#include "daily/calendar/daily_puzzle_menu.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_factory.h"
#include "menus/menu_frame.h"
#include "presentation/loading_spinner.h"
#include "presentation/ui_kit.h"

namespace menus {

namespace kit = presentation::kit;

namespace {

constexpr float NAV_BAR_HEIGHT = 250.0f;
// The strip under the calendar that holds the refresh state.
constexpr float STATUS_HEIGHT = 330.0f;
constexpr float ICON_SIZE = 130.0f;

// Makes one result icon, hidden, and returns its object for the menu to switch. Success and error
// share the spot used by the loading ring, so showing two of them together would draw them over
// each other.
engine::Object* StatusIcon(engine::World& world, engine::Object* strip, const char* name,
                           const char* sprite) {
    engine::ui::Image* icon = kit::Picture(world, name, strip, {ICON_SIZE, ICON_SIZE}, sprite);
    kit::Place(*icon, {0.5f, 0.5f}, {0.5f, 0.5f}, {-470, 0}, {ICON_SIZE, ICON_SIZE});
    icon->object().SetActive(false);
    return &icon->object();
}

}  // namespace

void BuildDailyPuzzleScene(engine::World& world) {
    MenuFrameOptions options;
    options.navBarHeight = NAV_BAR_HEIGHT;
    options.previousMenuScene = app::scenes::MAIN_MENU;
    MenuFrame frame = BuildMenuFrame(world, options);
    AddBackButton(world, frame);
    AddBarTitle(world, frame, "Daily Puzzles");
    AddThemeButton(world, frame);

    auto* menu = frame.root->AddComponent<daily::DailyPuzzleMenu>();
    menu->canvasRectTransform = frame.root->GetComponent<engine::ui::RectTransform>();
    engine::Object* content = &frame.contentSpacer->object();

    engine::ui::ScrollViewParts list =
        engine::ui::CreateScrollView(world, "Calendar", content, {1440, 1000}, 0);
    auto* listRect = list.scrollView->object().GetComponent<engine::ui::RectTransform>();
    // Stretches the list over the whole content area with no margins; the two offsets below then
    // cut it back, so they have to come after this call.
    listRect->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    // Keeps the list's lower edge at the strip's upper edge. Both use STATUS_HEIGHT, so changing
    // the constant moves them together.
    listRect->SetOffsetMin({0, STATUS_HEIGHT});
    listRect->SetOffsetMax({0, -20});
    list.scrollView->SetHorizontal(false);
    // The width is fixed and the height starts at 0. Anchor and pivot are at the top centre, so
    // height given to the content later extends downwards from the top of the view.
    list.content->Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {daily::CALENDAR_WIDTH, 0});
    menu->calendarContainer = list.content;
    menu->scrollRectTransform = list.viewport;
    menu->scrollView = list.scrollView;
    // The "prefab" is a function, not an object: no month is built here.
    menu->calendarMonthPrefab = daily::BuildCalendarMonth;

    engine::ui::Label* comingSoon =
        kit::Text(world, "ComingSoon", content, {1200, 400}, "New daily puzzles\nare coming soon!",
                  84, kit::Look::Title, {0, 200}, engine::ui::TextAnchor::MiddleCenter, true);
    // Covers the same area as the calendar, so it starts hidden and the menu gets its object to
    // show.
    comingSoon->object().SetActive(false);
    menu->comingSoonText = &comingSoon->object();

    engine::ui::RectTransform* strip = engine::ui::CreateUiObject(world, "Status", content);
    // Anchored to both bottom corners, so the width follows the content area: the 0 is the
    // difference from that width, not a width of its own.
    strip->Set({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, STATUS_HEIGHT});
    // While the service is asked: the loading ring where the result's icon will be, and
    // "Loading" with walking dots where its message will be.
    engine::ui::RectTransform* loading = engine::ui::CreateUiObject(world, "Loading", &strip->object());
    // Filling the strip gives the ring and the caption the same centre as the icons and the result
    // text, so their offsets of -470 and 80 match.
    loading->Stretch();
    engine::Object* ring = kit::LoadingSpinner(world, "Ring", &loading->object(), ICON_SIZE);
    ring->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({-470, 0});
    kit::PendingCaption(world, "Caption", &loading->object(), "Loading", 64, kit::Look::Title, {80, 0});
    // Hiding the group's parent hides ring and caption together, which is why the menu needs just
    // this one object.
    loading->object().SetActive(false);
    menu->loadingIcon = &loading->object();
    menu->successIcon = StatusIcon(world, &strip->object(), "Success", "UI.Icon.Check");
    menu->errorIcon = StatusIcon(world, &strip->object(), "Error", "UI.Icon.Close");

    // The text is 860 wide around 80, so it spans -350 to 510. The icons end at -405, half of
    // ICON_SIZE right of -470, which leaves 55 between them.
    engine::ui::Label* result =
        kit::Text(world, "Result", &strip->object(), {860, 260}, "", 60, kit::Look::Title, {80, 0},
                  engine::ui::TextAnchor::MiddleCenter, true);
    result->object().SetActive(false);
    menu->resultText = result;

    kit::ButtonStyle style;
    style.icon = "UI.Icon.Retry";
    style.iconOffset = {-200, 0};
    style.textInset = {160, 0};
    engine::ui::Button* refresh =
        kit::MakeButton(world, "Refresh", &strip->object(), {640, 190}, "Refresh", style,
                        [menu] { menu->RefreshPuzzles(); });
    refresh->object().SetActive(false);
    menu->refreshButton = &refresh->object();

    // The daily puzzles' videos, where the game has a web address to open them at.
    if (!app::AppConfig::Of(world.runtime()).settings.webBaseAddress.empty()) {
        engine::ui::Button* videos =
            kit::RoundButton(world, "Videos", &strip->object(), 150, "UI.Icon.Watch",
                             [menu] { menu->OpenYouTube(); });
        // Its centre lies 120 in from the strip's right edge; with a half width of 75 that leaves
        // a margin of 45.
        kit::Place(*videos, {1, 0.5f}, {0.5f, 0.5f}, {-120, 0}, {150, 150});
    }
}

}  // namespace menus
