/*
 * Builds the row of three group tabs and answers the medal and lock objects on them, so that a
 * caller can wire them to its menu. One loop makes all tabs; the index is at once the position in
 * the row, the entry in the table and the group number compared with `current`. That comparison
 * picks the face, the text look and whether a tap leads anywhere.
 */
#include "menus/level_tabs.h"

#include <string>

#include "app/scene_catalogue.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "menus/main_menu.h"
#include "menus/menu_frame.h"
#include "presentation/ui_kit.h"

namespace menus {

namespace kit = presentation::kit;
using engine::Vec2;

namespace {

struct Tab {
    const char* name;
    const char* caption;
    const char* icon;
};
// The order is fixed by the group numbers: the loop's tap targets, medals and locks go by index,
// so moving an entry here means changing those too.
constexpr Tab TABS[3] = {
    {"OneCupTab", "One Cup", "UI.Icon.Cup"},
    {"TwoCupsTab", "Two Cups", "UI.Level.TwoCup"},
    {"JewelCollectTab", "Jewel Collect", "UI.Icon.Jewel"},
};
constexpr float TAB_WIDTH = 430.0f;
// Leaves 22 units between tabs; the row spans 2 * 452 + 430 = 1334 of the 1440-unit canvas.
constexpr float TAB_PITCH = 452.0f;

}  // namespace

LevelTabs BuildLevelTabs(engine::World& world, engine::Object* parent, int current, float top,
                         MainMenu* menu) {
    LevelTabs tabs;
    for (int i = 0; i < 3; ++i) {
        const Tab& tab = TABS[i];
        kit::ButtonStyle style;
        // The group on screen shows the secondary, lighter face and takes no taps.
        style.sprite = i == current ? "UI.Button.Alt" : "UI.Button.Medium";
        style.hasDisabled = i != current;
        style.icon = tab.icon;
        style.iconSize = 96;
        style.iconOffset = {0, 36};
        style.fontSize = 50;
        style.look = i == current ? kit::Look::OnPanel : kit::Look::OnColor;
        // Stays empty for the current group, and for all tabs when there is no menu.
        std::function<void()> open;
        if (i != current && menu) {
            // The one-cup levels are on the main menu itself, so this tab leads there.
            if (i == 0) open = [menu] { menu->LoadScene(app::scenes::MAIN_MENU); };
            if (i == 1) open = [menu] { menu->LoadTwoCups(); };
            if (i == 2) open = [menu] { menu->LoadJewelPickup(); };
        }
        engine::ui::Button* button = kit::MakeButton(
            world, tab.name, parent, {TAB_WIDTH, LEVEL_TABS_HEIGHT}, tab.caption, style, open);
        engine::Object* o = &button->object();
        if (i == current) {
            engine::ui::ColorBlock colors = button->colors();
            // Switching off interaction brings in the disabled colour; white is set beforehand so
            // the current tab is not dimmed like an unavailable one.
            colors.disabled = engine::render::Color::White();
            button->SetColors(colors);
            button->SetInteractable(false);
        }
        kit::Place(*button, {0.5f, 1}, {0.5f, 1},
                   {(static_cast<float>(i) - 1.0f) * TAB_PITCH, -top},
                   {TAB_WIDTH, LEVEL_TABS_HEIGHT});
        if (engine::Object* text = o->Find("Text")) {
            // The caption under the icon.
            text->GetComponent<engine::ui::RectTransform>()->Stretch(12, 22, 12,
                                                                     LEVEL_TABS_HEIGHT * 0.55f);
        }
        engine::Object* medal = Medal(world, "Medal", o, 96);
        // Close to the tab's upper right corner: x = 430 / 2 - 40 = 175. The lock mirrors it on
        // the left at -175.
        medal->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition(
            {TAB_WIDTH * 0.5f - 40, 70});
        if (i == 0) tabs.oneCupMedal = medal;
        if (i == 1) tabs.twoCupsMedal = medal;
        if (i == 2) tabs.jewelCollectMedal = medal;
        // The one-cup tab gets no lock, and LevelTabs has no field for one.
        if (i > 0) {
            engine::ui::Image* lock = kit::Picture(world, "Lock", o, {84, 84}, "UI.Level.Lock");
            lock->rectTransform().SetAnchoredPosition({-TAB_WIDTH * 0.5f + 40, 70});
            lock->object().SetActive(false);
            (i == 1 ? tabs.twoCupsLock : tabs.jewelPickupLock) = &lock->object();
        }
    }
    return tabs;
}

}  // namespace menus
