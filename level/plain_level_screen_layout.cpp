// The layout of the plain level screen, in canvas units of the 1440 x 2560 reference.
#include <functional>
#include <memory>
#include <string>

#include "app/constants.h"
#include "engine/anim/animator.h"
#include "engine/anim/common_states.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "level/inventory_item.h"
#include "level/keep_num_coins_updated.h"
#include "level/level_state.h"
#include "level/plain_level_screen.h"
#include "level/run_controls.h"
#include "level/selector.h"
#include "level/star.h"
#include "themes/load_color_from_current_theme.h"
#include "themes/load_sprite_from_current_theme.h"

namespace level {

namespace {

namespace ui = engine::ui;
namespace anim = engine::anim;
using engine::Object;
using engine::Vec2;
using engine::render::Color;
using themes::Theme;

// Adds a component holding the atlas and sprite name instead of setting a sprite here, so the
// picture is left to the current theme. Slicing is for frames that take an arbitrary size, such as
// bars, windows and buttons; icons, slots and markers leave it off. The component is added without
// looking for an existing one, so call this once per image.
void Themed(ui::Image* image, int atlas, const std::string& sprite, bool sliced = false) {
    if (sliced) image->SetSlicedBySprite();
    auto* follower = image->object().AddComponent<themes::LoadSpriteFromCurrentTheme>();
    follower->spriteAtlasIndex = atlas;
    follower->spriteNameOverride = sprite;
}

// The two flags are always set opposite, so a label is either title or text, never both or
// neither. Labels made by Text use gradient 1, button captions use 2.
void Look(ui::Label* label, bool title, int number) {
    auto* look = label->object().AddComponent<themes::LoadColorGradientFromCurrentTheme>();
    look->isTitle = title;
    look->isText = !title;
    look->gradientNumber = number;
}

ui::Label* Text(engine::World& world, const char* name, Object* parent, Vec2 size,
                const std::string& text, float fontSize, bool title = false) {
    ui::Label* label = ui::CreateLabel(world, name, parent, size, text, fontSize);
    // A label may lie over a button, as the two on Stop do; with raycasts off it does not take the
    // touch meant for the button.
    label->SetRaycastTarget(false);
    label->SetWrapping(false);
    Look(label, title, 1);
    return label;
}

// Needs CreateButton to put an Image on the button's own object, as the result of that lookup is
// used unchecked. The caption is looked up among the children and may be absent, in which case
// fontSize has no effect. Build while the parents are still active, or the caption may not be
// found.
ui::Button* ThemedButton(engine::World& world, const char* name, Object* parent, Vec2 size,
                         const std::string& text, const std::string& sprite,
                         float fontSize = 64.0f) {
    ui::Button* button = ui::CreateButton(world, name, parent, size, text);
    Themed(button->object().GetComponent<ui::Image>(), Theme::ATLAS_UI, sprite, true);
    if (auto* label = button->object().GetComponentInChildren<ui::Label>()) {
        label->SetFontSize(fontSize);
        label->SetColor(Color::White());
        Look(label, false, 2);
    }
    return button;
}

// The size is a box to fit into: with the aspect preserved, a picture that is not square is not
// stretched to fill it.
ui::Image* Icon(engine::World& world, const char* name, Object* parent, Vec2 size, int atlas,
                const std::string& sprite) {
    ui::Image* image = ui::CreateImage(world, name, parent, size, Color::White());
    image->SetPreserveAspect(true);
    Themed(image, atlas, sprite);
    return image;
}

// Left-hand items are anchored to the left edge and counters to the right edge, so both groups
// keep their margins when the bar's width changes. The screen's pointers are filled in along the
// way for its other methods to use.
void BuildTopBar(engine::World& world, Object* root, PlainLevelScreen& screen,
                 const LevelFile& file) {
    screen.topSpacer = ui::CreateUiObject(world, "TopSpacer", root);
    // Anchored along the whole top edge with a top pivot, and given no height yet, so it takes no
    // room until its size is changed.
    screen.topSpacer->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    screen.navBarContainer = ui::CreateUiObject(world, "NavBarContainer", root);
    screen.navBarContainer->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0},
                                {0, PlainLevelScreen::NAV_BAR_HEIGHT});
    ui::Image* bar =
        ui::CreateImage(world, "NavBar", &screen.navBarContainer->object(), {}, Color::White());
    Themed(bar, Theme::ATLAS_UI, "UI.HeaderBar", true);
    screen.navBar = &bar->rectTransform();
    // Hangs from the container's top edge with its own fixed height, so a later change to the
    // container's height does not stretch the bar.
    screen.navBar->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, PlainLevelScreen::NAV_BAR_HEIGHT});
    Object* b = &bar->object();

    // The caption is empty because the picture is a separate child icon, 96 units wide inside the
    // 150-unit button.
    screen.backButton = ThemedButton(world, "Back", b, {150, 150}, "", "UI.Button.Round");
    screen.backButton->object().GetComponent<ui::RectTransform>()->Set(
        {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {30, 0}, {150, 150});
    Icon(world, "Icon", &screen.backButton->object(), {96, 96}, Theme::ATLAS_UI, "UI.Icon.Back");
    // The listener keeps a reference to the screen, not a copy, so the screen must outlive the
    // button. The same holds for the other listeners here that capture it.
    screen.backButton->onClick.AddListener([&screen] { screen.GoBack(); });

    screen.skipLevelButton = ThemedButton(world, "Skip", b, {150, 150}, "", "UI.Button.Round");
    // Back covers 30 to 180 from the left edge, so starting at 200 leaves a gap of 20 between the
    // two buttons.
    screen.skipLevelButton->object().GetComponent<ui::RectTransform>()->Set(
        {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {200, 0}, {150, 150});
    Icon(world, "Icon", &screen.skipLevelButton->object(), {96, 96}, Theme::ATLAS_UI,
         "UI.Icon.Skip");
    screen.skipLevelButton->onClick.AddListener([&screen] { screen.SkipLevel(); });
    // Built hidden but still wired up, so showing it later only takes switching the object on.
    screen.skipLevelButton->object().SetActive(false);

    // A level file without a title shows its scene name instead, so the bar is not left blank for
    // want of a title.
    screen.levelTitle =
        Text(world, "Title", b, {480, 150}, file.title.empty() ? file.scene : file.title, 68, true);
    screen.levelTitle->rectTransform().SetAnchoredPosition({-130, 0});

    Icon(world, "StarIcon", b, {90, 90}, Theme::ATLAS_UI, "UI.Icon.Star")
        ->rectTransform()
        .Set({1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-500, 0}, {90, 90});
    screen.numStars = Text(world, "Stars", b, {200, 110}, "x 0", 56);
    // The left pivot makes -450 the label's left edge. The star icon is centred at -500 and 90
    // wide, so it ends at -455, 5 units before the number. Left alignment lets longer numbers grow
    // away from the icon. The coin pair repeats this with -250 and -200.
    screen.numStars->rectTransform().Set({1, 0.5f}, {1, 0.5f}, {0, 0.5f}, {-450, 0}, {180, 110});
    screen.numStars->SetAlignment(ui::TextAnchor::MiddleLeft);
    Icon(world, "CoinIcon", b, {90, 90}, Theme::ATLAS_UI, "UI.Icon.Coin")
        ->rectTransform()
        .Set({1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-250, 0}, {90, 90});
    // Despite the field's name this label is the coin counter, as its icon and the component added
    // below show.
    screen.numberOfRuns = Text(world, "Coins", b, {210, 110}, "x 0", 56);
    screen.numberOfRuns->rectTransform().Set({1, 0.5f}, {1, 0.5f}, {0, 0.5f}, {-200, 0},
                                             {190, 110});
    screen.numberOfRuns->SetAlignment(ui::TextAnchor::MiddleLeft);
    // Coins also change outside the level state's calls (the medal bonus, the theme shop).
    screen.numberOfRuns->object().AddComponent<KeepNumCoinsUpdated>();
}

// Builds the frame, the piece and its count as one slot centred on x. The kind serves as object
// name suffix, sprite name suffix and inventory name at once, so a new kind needs a sprite called
// "Inventory." plus that same string.
void BuildInventorySlot(engine::World& world, Object* bar, PlainLevelScreen& screen,
                        const std::string& kind, float x) {
    ui::Image* frame = ui::CreateImage(world, "Slot." + kind, bar, {230, 230}, Color::White());
    Themed(frame, Theme::ATLAS_UI, "UI.Inventory.Slot");
    frame->rectTransform().Set({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {x, 18}, {230, 230});
    // The frame gives up touches while the picture inside it is left as created, since the picture
    // is the object that carries the InventoryItem.
    frame->SetRaycastTarget(false);
    ui::Image* picture = Icon(world, "Piece", &frame->object(), {200, 200},
                              Theme::ATLAS_TRACK_COMPONENTS, "Inventory." + kind);
    picture->rectTransform().SetAnchoredPosition({0, 18});
    auto* item = picture->object().AddComponent<InventoryItem>();
    // The item sits on the picture, so it needs this pointer to reach the whole slot, frame and
    // count included.
    item->parentObject = &frame->object();
    item->trackComponentInventoryName = kind;
    item->countText = Text(world, "Count", &frame->object(), {200, 64}, "x 0", 48);
    item->countText->rectTransform().SetAnchoredPosition({0, -68});
    screen.inventorySlots.push_back(item);
}

void BuildBottomBar(engine::World& world, Object* root, PlainLevelScreen& screen,
                    const LevelFile& file) {
    ui::Image* bar = ui::CreateImage(world, "BottomBar", root, {}, Color::White());
    Themed(bar, Theme::ATLAS_UI, "UI.HeaderBar", true);
    bar->rectTransform().Set({0, 0}, {1, 0}, {0.5f, 0}, {0, 0},
                             {0, PlainLevelScreen::BOTTOM_BAR_HEIGHT});
    Object* b = &bar->object();
    float x = 150.0f;
    // The array order is the order of the slots from left to right.
    const std::pair<const char*, int> kinds[] = {
        {app::Constants::INVENTORY_SWITCH_TWO_SIDED, file.initialTwoSidedSwitchCount},
        {app::Constants::INVENTORY_SWITCH_ONE_SIDED, file.initialOneSidedSwitchCount},
        {app::Constants::INVENTORY_REDIRECTOR, file.initialRedirectorCount}};
    for (const auto& [kind, count] : kinds) {
        // A kind the level does not hand out gets no slot, and x stays put so the rest close up:
        // counts of 2, 0 and 1 give slots at 150 and 400. As a result inventorySlots holds zero to
        // three items, and an index in it does not identify a kind; use
        // trackComponentInventoryName.
        if (count <= 0) continue;
        BuildInventorySlot(world, b, screen, kind, x);
        // Slots are 230 wide, so a step of 250 leaves 20 between them. Three slots are centred at
        // 150, 400 and 650 and end at 765; on a 1440-wide bar Go starts at 1440 - 360 - 300 = 780.
        // A fourth slot would run under Go.
        x += 250.0f;
    }

    ui::Button* go = ThemedButton(world, "Go", b, {300, 170}, "Go", "UI.Button.Go", 76);
    go->object().GetComponent<ui::RectTransform>()->Set({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-360, 0},
                                                        {300, 170});
    screen.goButton = go->object().AddComponent<GoButton>();
    // This is the caption ThemedButton has just styled, handed over so the component can reach it
    // without searching.
    screen.goButton->runText = go->object().GetComponentInChildren<ui::Label>();

    // The built-in caption stays empty because Stop shows two labels of its own, the word above
    // and the countdown below the middle.
    ui::Button* stop = ThemedButton(world, "Stop", b, {300, 170}, "", "UI.Button.Stop");
    // With right pivots, Stop spans 340 to 40 units from the right edge and Go 660 to 360, which
    // leaves 20 between them.
    stop->object().GetComponent<ui::RectTransform>()->Set({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-40, 0},
                                                          {300, 170});
    screen.stopButton = stop->object().AddComponent<StopButton>();
    screen.stopButton->stopText = Text(world, "Text", &stop->object(), {280, 70}, "Stop", 52);
    screen.stopButton->stopText->rectTransform().SetAnchoredPosition({0, 32});
    screen.stopButton->countdownText =
        Text(world, "Countdown", &stop->object(), {280, 70}, "0:00", 52);
    screen.stopButton->countdownText->rectTransform().SetAnchoredPosition({0, -30});
    stop->onClick.AddListener([&screen] { screen.StopRunning(); });

    ui::Image* fast = ui::CreateImage(world, "FastForward", root, {200, 200}, Color::White());
    Themed(fast, Theme::ATLAS_UI, "UI.Button.FastForward");
    // A child of the root, not of the bar: its bottom edge is 30 units above the bar and its right
    // edge lines up with Stop's at -40.
    fast->rectTransform().Set({1, 0}, {1, 0}, {1, 0},
                              {-40, PlainLevelScreen::BOTTOM_BAR_HEIGHT + 30}, {200, 200});
    fast->object().AddComponent<FastForward>();
    fast->object().SetActive(false);
    screen.fastForwardButton = &fast->object();
}

// The selector has a canvas of its own, apart from the level UI. The rotator is a child of the
// marker, so it moves, shows and hides together with it.
void BuildSelector(engine::World& world, PlainLevelScreen& screen) {
    screen.selectorCanvas = ui::CreateCanvas(world, "SelectorCanvas", "Modals");
    ui::Image* marker = ui::CreateImage(world, "Selector", &screen.selectorCanvas->object(),
                                        {300, 300}, Color::White());
    Themed(marker, Theme::ATLAS_TRACK_OTHER, "Selector");
    auto* selector = marker->object().AddComponent<Selector>();
    ui::Button* rotator = ui::CreateButton(world, "Rotator", &marker->object(), {120, 120}, "");
    Themed(rotator->object().GetComponent<ui::Image>(), Theme::ATLAS_TRACK_OTHER, "Rotator");
    // The marker reaches 150 units from its centre, so 135 both ways sets the rotator across the
    // top right corner.
    rotator->object().GetComponent<ui::RectTransform>()->SetAnchoredPosition({135, 135});
    // The pointer is captured by value: it is a local variable here, and a reference to it would
    // dangle once this function returns.
    rotator->onClick.AddListener([selector] { selector->CycleStartPosition(); });
    selector->rotator = &rotator->object();
    marker->object().SetActive(false);
    screen.selector = selector;
}

// Must run before the other modals and the medal award are built: it creates modalsCanvas, which
// both use as parent, and sets levelComplete, which the medal award needs for its coin reward.
void BuildCompleteWindow(engine::World& world, PlainLevelScreen& screen) {
    screen.modalsCanvas = ui::CreateCanvas(world, "ModalsCanvas", "Modals", 1);
    ui::Image* window = ui::CreateImage(world, "LevelComplete", &screen.modalsCanvas->object(),
                                        {1200, 1150}, Color::White());
    Themed(window, Theme::ATLAS_UI, "UI.Window", true);
    Object* w = &window->object();
    Text(world, "Title", w, {1000, 180}, "Level complete!", 104, true)
        ->rectTransform()
        .SetAnchoredPosition({0, 420});
    for (int i = 0; i < 3; ++i) {
        // Gives -330, 0 and 330. With stars 280 wide, 50 units stay free between them and the row
        // ends at 470, inside the window's half-width of 600.
        float x = (static_cast<float>(i) - 1.0f) * 330.0f;
        ui::Image* place =
            Icon(world, "StarPlace", w, {280, 280}, Theme::ATLAS_UI, "UI.Star.Big.Empty");
        place->rectTransform().SetAnchoredPosition({x, 160});
        // The star is a child of its empty place, so the empty shape stays visible while the star
        // is off.
        ui::Image* star =
            Icon(world, "Star", &place->object(), {280, 280}, Theme::ATLAS_UI, "UI.Star.Big");
        auto* animator = star->object().AddComponent<anim::Animator>();
        // Must name a state that the chosen builder creates, because the result of FindState is
        // used directly below. A change of builder means a change of this name too.
        const char* appearState = "Appear";
        if (i == 0) {
            // The completed star appears as soon as the window switches it on.
            anim::BuildAppear(*animator);
        } else {
            // The others are switched on hidden and appear when the star before them is done.
            anim::ShowHideOptions options;
            options.parameter = "display";
            options.duration = 0.3f;
            anim::BuildShowHide(*animator, options);
            appearState = "Showing";
        }
        animator->FindState(appearState)
            ->behaviours.push_back(std::make_unique<StarAppearBehavior>());
        auto* component = star->object().AddComponent<Star>();
        // Star numbers start at 1 while the stars array starts at 0, so star 1 is stars[0].
        component->starNumber = i + 1;
        component->levelUI = &screen;
        star->object().SetActive(false);
        screen.stars[i] = &star->object();
    }
    ui::Label* fewest = Text(world, "FewestPiecesUsed", w, {1000, 100}, "Fewest pieces used!", 60);
    // Both piece messages take this same position and start hidden; showing one requires the other
    // to be off, or the texts overlap.
    fewest->rectTransform().SetAnchoredPosition({0, -60});
    fewest->object().SetActive(false);
    screen.fewestPiecesUsedText = &fewest->object();
    ui::Label* fewer =
        Text(world, "FewerPiecesCanBeUsed", w, {1000, 100}, "Fewer pieces can be used.", 60);
    fewer->rectTransform().SetAnchoredPosition({0, -60});
    fewer->object().SetActive(false);
    screen.fewerPiecesCanBeUsedText = &fewer->object();
    screen.watchAgainButton =
        ThemedButton(world, "WatchAgain", w, {330, 170}, "Watch", "UI.Button.Alt", 58);
    // Three buttons 330 wide at -360, 0 and 360 leave gaps of 30 and reach 525 on either side,
    // within the 1200-unit window.
    screen.watchAgainButton->object().GetComponent<ui::RectTransform>()->SetAnchoredPosition(
        {-360, -330});
    screen.watchAgainButton->onClick.AddListener([&screen] { screen.WatchAgain(); });
    screen.replayLevelButton =
        ThemedButton(world, "Replay", w, {330, 170}, "Replay", "UI.Button.Alt", 58);
    screen.replayLevelButton->object().GetComponent<ui::RectTransform>()->SetAnchoredPosition(
        {0, -330});
    screen.replayLevelButton->onClick.AddListener([&screen] { screen.ReloadLevel(); });
    screen.nextLevelButton =
        ThemedButton(world, "Next", w, {330, 170}, "Next", "UI.Button.Medium", 58);
    screen.nextLevelButton->object().GetComponent<ui::RectTransform>()->SetAnchoredPosition(
        {360, -330});
    screen.nextLevelButton->onClick.AddListener([&screen] { screen.MoveToNextLevel(); });
    // The buttons wait for the stars.
    for (ui::Button* button :
         {screen.watchAgainButton, screen.replayLevelButton, screen.nextLevelButton})
        button->object().SetActive(false);
    // Held below the screen until the level state opens it.
    auto* slide = w->AddComponent<anim::Animator>();
    anim::BuildSlideIn(*slide);
    // The state exists only after BuildSlideIn, so the behaviour has to be attached after that
    // call. It holds a plain pointer to the screen.
    slide->FindState("SlideIn")->behaviours.push_back(
        std::make_unique<LevelCompleteSlideInBehavior>(&screen));
    screen.levelComplete = w;
}

// Returns the window, where the contents go, while the shade is its parent. To show or hide a
// modal, switch the parent; switching the window alone would leave the shade up. The modal is
// active on return, so the caller turns it off when its buttons are done.
ui::Image* Modal(engine::World& world, const char* name, PlainLevelScreen& screen, Vec2 size) {
    // A full-screen shade under the window keeps touches off the level behind it.
    ui::Image* shade = ui::CreateImage(world, name, &screen.modalsCanvas->object(), {},
                                       Color{0.0f, 0.0f, 0.0f, 0.55f});
    // Anchors on opposite corners with a zero size make the shade follow the full size of its
    // canvas.
    shade->rectTransform().Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    ui::Image* window =
        ui::CreateImage(world, "Window", &shade->object(), size, Color::White());
    Themed(window, Theme::ATLAS_UI, "UI.Window", true);
    // The animator is on the window alone, so the shade is not part of the appearing motion.
    anim::BuildAppear(*window->object().AddComponent<anim::Animator>());
    return window;
}

ui::Button* ModalButton(engine::World& world, const char* name, Object* parent, Vec2 at,
                        const std::string& text, const std::string& sprite,
                        std::function<void()> onClick) {
    ui::Button* button = ThemedButton(world, name, parent, {420, 170}, text, sprite, 58);
    button->object().GetComponent<ui::RectTransform>()->SetAnchoredPosition(at);
    button->onClick.AddListener(std::move(onClick));
    return button;
}

}  // namespace

// Requires modalsCanvas to be set. Each modal is kept as its shade, taken from the window's
// parent, so that one SetActive call covers everything in it.
void BuildLevelScreenModals(engine::World& world, PlainLevelScreen& screen) {
    PlainLevelScreen* s = &screen;
    ui::Image* pause = Modal(world, "QuitMinigameModal", screen, {1000, 700});
    Object* p = &pause->object();
    screen.quitMinigameModal = p->parent();
    // Only a starting text: PauseGame replaces it each time, depending on whether quitting is
    // allowed.
    screen.quitMinigameModalText = Text(world, "Title", p, {900, 180}, "Paused", 96, true);
    screen.quitMinigameModalText->rectTransform().SetAnchoredPosition({0, 180});
    screen.quitMinigameModalQuitButton = ModalButton(world, "Quit", p, {-230, -130}, "Quit",
                                                     "UI.Button.Alt", [s] { s->QuitMinigame(); });
    screen.quitMinigameModalPlayButton = ModalButton(
        world, "Play", p, {230, -130}, "Play", "UI.Button.Medium", [s] { s->ResumeMinigame(); });
    // Resume sits at 0, overlapping both Quit, which spans -440 to -20, and Play, from 20 to 440.
    // This works because PauseGame shows either that pair or Resume alone.
    screen.quitMinigameModalResumeButton = ModalButton(
        world, "Resume", p, {0, -130}, "Resume", "UI.Button.Medium", [s] { s->ResumeMinigame(); });

    ui::Image* token = Modal(world, "MinigameTokenAwardedModal", screen, {1100, 900});
    Object* t = &token->object();
    screen.minigameTokenAwardedModal = t->parent();
    Text(world, "Title", t, {1000, 180}, "Minigame token earned!", 72, true)
        ->rectTransform()
        .SetAnchoredPosition({0, 290});
    Icon(world, "Token", t, {260, 260}, Theme::ATLAS_UI, "UI.Icon.Token")
        ->rectTransform()
        .SetAnchoredPosition({0, 60});
    screen.minigameTokenLaterButton = ModalButton(world, "Later", t, {-240, -260}, "Later", "UI.Button.Alt",
                [s] { s->CloseMinigameTokenAwardedModal(); });
    ModalButton(world, "PlayMinigame", t, {240, -260}, "Play", "UI.Button.Medium", [s] {
        // The level state is fetched when the button is pressed, not when it is built, and a press
        // without one does nothing.
        if (s->levelState()) s->levelState()->UseMinigameToken();
    });
    // Switched off only once built: the button builders look for labels among active children.
    screen.quitMinigameModal->SetActive(false);
    screen.minigameTokenAwardedModal->SetActive(false);
}

// The order matters for the last three steps: the completion window provides the canvas and the
// window object that the modals and the medal award build on. The level file is read only during
// the build; no listener keeps a reference to it.
PlainLevelScreen* BuildPlainLevelScreen(engine::World& world, const LevelFile& file) {
    ui::Canvas* canvas = ui::CreateCanvas(world, "LevelUI", "UI.1");
    auto* screen = canvas->object().AddComponent<PlainLevelScreen>();
    screen->canvas = canvas;
    screen->navBarHeight = PlainLevelScreen::NAV_BAR_HEIGHT;
    BuildTopBar(world, &canvas->object(), *screen, file);
    BuildBottomBar(world, &canvas->object(), *screen, file);
    BuildSelector(world, *screen);
    BuildCompleteWindow(world, *screen);
    BuildLevelScreenModals(world, *screen);
    BuildMedalAward(world, *screen);
    return screen;
}

}  // namespace level
