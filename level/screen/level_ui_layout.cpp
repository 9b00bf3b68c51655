// The layout of the level screen's bottom bar and selection marker, and the whole screen put
// together, in canvas units of the 1440 x 2560 reference.
#include <string>
#include <utility>

#include "app/constants.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "level/screen/level_keys.h"
#include "level/screen/piece_keys.h"
#include "level/screen/inventory_item.h"
#include "level/screen/level_name_banner.h"
#include "level/screen/level_ui.h"
#include "level/screen/run_controls.h"
#include "level/screen/selector.h"
#include "presentation/ui_kit.h"
#include "themes/theme.h"

namespace level {

namespace kit = presentation::kit;

namespace {

namespace ui = engine::ui;
using engine::Object;
using engine::render::Color;
using themes::Theme;

// Adds one slot, its frame centred `x` units in from the bar's left edge, with the piece's picture
// and its count as children. `kind` does double duty: it completes the sprite name "Inventory." +
// kind and is the name the item keeps, so each kind needs a picture under that name.
void BuildInventorySlot(engine::World& world, Object* bar, LevelUI& screen, const std::string& kind,
                        float x) {
    ui::Image* frame = kit::Picture(world, "Slot." + kind, bar, {230, 230}, "UI.Inventory.Slot");
    kit::Place(frame->rectTransform(), {0, 0.5f}, {0.5f, 0.5f}, {x, 18}, {230, 230});
    ui::Image* picture = kit::Picture(world, "Piece", &frame->object(), {200, 200},
                                      "Inventory." + kind, Theme::ATLAS_TRACK_COMPONENTS);
    // The picture is what the finger picks the piece up by.
    picture->SetRaycastTarget(true);
    picture->rectTransform().SetAnchoredPosition({0, 18});
    // The item sits on the picture, not on the frame, so it keeps a pointer to the frame as well
    // as to the count beside it.
    auto* item = picture->object().AddComponent<InventoryItem>();
    item->parentObject = &frame->object();
    item->trackComponentInventoryName = kind;
    item->countText = kit::Text(world, "Count", &frame->object(), {200, 64}, "x 0", 48,
                                kit::Look::OnPanel, {0, -68});
    screen.inventorySlots.push_back(item);
}

void BuildBottomBar(engine::World& world, Object* root, LevelUI& screen, const LevelConfig& level) {
    ui::Image* bar = kit::Panel(world, "BottomBar", root, {}, "UI.HeaderBar");
    bar->SetRaycastTarget(true);  // touches that miss its controls stop at the bar
    bar->rectTransform().Set({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, LevelUI::BOTTOM_BAR_HEIGHT});
    Object* b = &bar->object();
    float x = 150.0f;
    // The order of this table is the order of the slots from left to right.
    const std::pair<const char*, int> kinds[] = {
        {app::Constants::INVENTORY_SWITCH_TWO_SIDED, level.initialTwoSidedSwitchCount},
        {app::Constants::INVENTORY_SWITCH_ONE_SIDED, level.initialOneSidedSwitchCount},
        {app::Constants::INVENTORY_REDIRECTOR, level.initialRedirectorCount}};
    for (const auto& [kind, count] : kinds) {
        // A kind the level does not hand out gets no slot and does not advance `x`, so the others
        // close up. With counts 2, 0 and 1 the slots stand at 150 and 400, and `inventorySlots`
        // holds two items: a position in that list does not tell the kind.
        if (count <= 0) continue;
        BuildInventorySlot(world, b, screen, kind, x);
        // Frames are 230 wide, so this step leaves 20 units between them. Three slots end at 650 +
        // 115 = 765, and on a 1440 wide bar Go begins at 1440 - 360 - 300 = 780; a fourth slot
        // would run under it.
        x += 250.0f;
    }

    ui::Button* go =
        kit::MakeButton(world, "Go", b, {300, 170}, "Go", LevelButtonStyle("UI.Button.Go", 76), {});
    kit::Place(*go, {1, 0.5f}, {1, 0.5f}, {-360, 0}, {300, 170});
    screen.goButton = go->object().AddComponent<GoButton>();
    // The label is the one made from the "Go" text passed above. Stop is built with an empty text
    // instead, as it stacks two labels of its own.
    screen.goButton->runText = go->object().GetComponentInChildren<ui::Label>();

    ui::Button* stop =
        kit::MakeButton(world, "Stop", b, {300, 170}, "", LevelButtonStyle("UI.Button.Stop"), {});
    // Both buttons hang by their right edge: Stop covers 40 to 340 units from the bar's right end
    // and Go 360 to 660, which leaves 20 between them.
    kit::Place(*stop, {1, 0.5f}, {1, 0.5f}, {-40, 0}, {300, 170});
    screen.stopButton = stop->object().AddComponent<StopButton>();
    screen.stopButton->stopText = kit::Text(world, "Text", &stop->object(), {280, 70}, "Stop", 52,
                                            kit::Look::OnPanel, {0, 32});
    screen.stopButton->countdownText = kit::Text(world, "Countdown", &stop->object(), {280, 70},
                                                 "0:00", 52, kit::Look::OnPanel, {0, -30});
    LevelUI* s = &screen;
    stop->onClick.AddListener([s] { s->StopRunning(); });

    // A child of the root, not of the bar, since it floats 30 units above the bar, its right edge
    // in line with Stop's. It is a plain picture, so it has to be made a raycast target to receive
    // touches.
    ui::Image* fast = kit::Picture(world, "FastForward", root, {200, 200}, "UI.Button.FastForward");
    fast->SetRaycastTarget(true);
    kit::Place(fast->rectTransform(), {1, 0}, {1, 0}, {-40, LevelUI::BOTTOM_BAR_HEIGHT + 30},
               {200, 200});
    fast->object().AddComponent<FastForward>();
    fast->object().SetActive(false);
    screen.fastForwardButton = &fast->object();
}

// Builds the marker hidden, on a canvas of its own. The rotate button is the marker's child, so it
// moves, shows and hides with it, and its handler can hold a plain pointer to the selector on that
// same object.
void BuildSelector(engine::World& world, LevelUI& screen) {
    screen.selectorCanvas = ui::CreateCanvas(world, "SelectorCanvas", "Modals");
    ui::Image* marker = ui::CreateImage(world, "Selector", &screen.selectorCanvas->object(),
                                        {300, 300}, Color::White());
    kit::Themed(*marker, Theme::ATLAS_TRACK_OTHER, "Selector");
    auto* selector = marker->object().AddComponent<Selector>();
    ui::Button* rotator = ui::CreateButton(world, "Rotator", &marker->object(), {120, 120}, "");
    kit::Themed(*rotator->GetComponent<ui::Image>(), Theme::ATLAS_TRACK_OTHER, "Rotator");
    rotator->object().GetComponent<ui::RectTransform>()->SetAnchoredPosition({135, 135});
    rotator->onClick.AddListener([selector] { selector->CycleStartPosition(); });
    selector->rotator = &rotator->object();
    marker->object().SetActive(false);
    screen.selector = selector;
}

}  // namespace

// Outside the unnamed namespace because the medal window and the modals style their buttons with
// it too.
kit::ButtonStyle LevelButtonStyle(const std::string& sprite, float fontSize) {
    kit::ButtonStyle style;
    style.sprite = sprite;
    // One picture per button: the button's tint shows it held down or switched off.
    style.hasPressed = false;
    style.hasDisabled = false;
    style.fontSize = fontSize;
    style.look = kit::Look::OnDark;
    return style;
}

// Builds the whole screen and returns its LevelUI, a component of the canvas object. That
// component comes first because the builders store what they make in it. `title` goes to the
// header and `name` to the banner.
LevelUI* BuildLevelUI(engine::World& world, const LevelConfig& level, const std::string& title,
                      const std::string& name) {
    ui::Canvas* canvas = ui::CreateCanvas(world, "LevelUI", "UI.1");
    auto* screen = canvas->object().AddComponent<LevelUI>();
    screen->canvas = canvas;
    BuildLevelUIHeader(world, &canvas->object(), *screen, title);
    BuildBottomBar(world, &canvas->object(), *screen, level);
    BuildLevelNameBanner(world, &canvas->object(), name);
    BuildSelector(world, *screen);
    // Has to exist before the medal award and the modals are built: both take their parent from
    // `modalsCanvas` without a null check.
    screen->modalsCanvas = ui::CreateCanvas(world, "ModalsCanvas", "Modals", 1);
    BuildLevelCompleteWindows(world, *screen);
    BuildLevelUIModals(world, *screen);
    BuildMedalAward(world, *screen);
    canvas->object().AddComponent<LevelKeys>()->screen = screen;
    canvas->object().AddComponent<PieceKeys>()->screen = screen;
    return screen;
}

}  // namespace level
