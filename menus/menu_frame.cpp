/*
 * Assembles the shared parts of a menu screen and fills a MenuFrame with pointers to them.
 * BuildMenuFrame comes first: the title, button and bottom bar helpers hang their elements on the
 * root, navBar and navigation it sets, while BuildScreenParts alone leaves canvas and navigation
 * as they were. Heights and offsets given here are starting values; MenuNavigation::LayOut later
 * sets the top spacer's height, the bar container's position and the content's top edge.
 */
#include "menus/menu_frame.h"

#include "app/application_object.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "menus/main_menu.h"
#include "menus/menu_navigation.h"
#include "presentation/anchor_to_bottom_safe_area.h"
#include "presentation/fit_text.h"
#include "presentation/medal_display.h"
#include "presentation/ui_kit.h"
#include "themes/scale_background_for_theme.h"
#include "themes/theme.h"

namespace menus {

using engine::render::Color;
namespace kit = presentation::kit;
using engine::Vec2;
using themes::Theme;

MenuFrame BuildMenuFrame(engine::World& world, const MenuFrameOptions& options) {
    app::AddApplicationObject(world);

    engine::Object* cameraObject = world.CreateObject("Main Camera");
    cameraObject->SetTag(engine::render::Camera::MAIN_CAMERA_TAG);
    cameraObject->AddComponent<engine::render::Camera>()->SetBackgroundColor(
        Color::FromHex("#1c1410"));

    MenuFrame frame;
    frame.canvas = engine::ui::CreateCanvas(world, "Canvas", "UI.1");
    BuildScreenParts(world, &frame.canvas->object(), options, frame);

    // The component keeps its own copies of these pointers, so changing a field of the returned
    // frame later does not reach the layout.
    frame.navigation = frame.root->AddComponent<MenuNavigation>();
    frame.navigation->mainCanvas = frame.canvas;
    frame.navigation->topSpacer = frame.topSpacer;
    frame.navigation->navBarContainer = frame.navBarContainer;
    frame.navigation->navBar = frame.navBar;
    // The bar is built even when it is not to be shown; LayOut switches its container off, so
    // titles and buttons can still be added to navBar.
    frame.navigation->showNavBar = options.showNavBar;
    frame.navigation->previousMenuScene = options.previousMenuScene;
    frame.navigation->contentSpacer = frame.contentSpacer;
    return frame;
}

void BuildScreenParts(engine::World& world, engine::Object* root, const MenuFrameOptions& options,
                      MenuFrame& frame) {
    frame.root = root;
    Backdrop(world, frame.root);

    frame.topSpacer = engine::ui::CreateUiObject(world, "TopSpacer", frame.root);
    frame.topSpacer->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});

    // Content first, so the bar draws over whatever scrolls beneath its lower edge.
    frame.contentSpacer = engine::ui::CreateUiObject(world, "ContentSpacer", frame.root);
    frame.contentSpacer->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    frame.contentSpacer->SetOffsetMin({0, options.bottomReserve});
    // Negative because y points up: with a bar height of 250 the content starts 250 units below
    // the screen's top. LayOut overwrites this offset but does not set the bottom one, so
    // bottomReserve has to be right here.
    frame.contentSpacer->SetOffsetMax({0, -options.navBarHeight});

    frame.navBarContainer = engine::ui::CreateUiObject(world, "NavBarContainer", frame.root);
    frame.navBarContainer->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, options.navBarHeight});
    engine::ui::Image* bar = kit::Panel(world, "NavBar", &frame.navBarContainer->object(),
                                        {0, options.navBarHeight}, "UI.HeaderBar");
    bar->SetRaycastTarget(true);  // the bar takes the touches that miss its buttons
    frame.navBar = &bar->rectTransform();
    frame.navBar->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, options.navBarHeight});
}

// Returns the upright button row, not the bar picture. The content area is not shortened here: its
// room comes from MenuFrameOptions::bottomReserve, given when the frame is built.
engine::ui::RectTransform* BuildBottomBar(engine::World& world, const MenuFrame& frame,
                                          float height) {
    engine::ui::Image* bar =
        kit::Panel(world, "BottomBar", frame.root, {0, height}, "UI.HeaderBar");
    bar->SetRaycastTarget(true);
    engine::ui::RectTransform& rect = bar->rectTransform();
    // Turned over about its middle: the bar's lit lip belongs at its top edge here.
    rect.Set({0, 0}, {1, 0}, {0.5f, 0.5f}, {0, height * 0.5f}, {0, height});
    // The middle pivot keeps the flip in place: at height 200 it sits at y 100 and the bar covers
    // 0 to 200 either way. A pivot on the bottom edge would swing the picture below the screen.
    bar->object().transform().SetLocalScale({1.0f, -1.0f, 1.0f});
    bar->object().AddComponent<presentation::AnchorToBottomSafeArea>();
    // Buttons go on an upright layer of the same size.
    engine::ui::RectTransform* row =
        engine::ui::CreateUiObject(world, "BottomBarButtons", frame.root);
    row->Set({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, height});
    // The row is a sibling of the bar, not its child, so it escapes the flip but needs its own
    // safe-area component to move along with it.
    row->object().AddComponent<presentation::AnchorToBottomSafeArea>();
    return row;
}

void AddBarTitle(engine::World& world, const MenuFrame& frame, const std::string& title) {
    engine::ui::Label* label = kit::Text(world, "Title", &frame.navBar->object(), {820, 200}, title,
                                         104, kit::Look::Title);
    kit::Place(label->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, BAR_CENTRE_Y}, {820, 200});
}

void AddBackButton(engine::World& world, const MenuFrame& frame) {
    // Copied to a local so the click handler holds the pointer itself, not a reference to a frame
    // that may be gone by then.
    MenuNavigation* navigation = frame.navigation;
    engine::ui::Button* back =
        kit::RoundButton(world, "Back", &frame.navBar->object(), 170, "UI.Icon.Back",
                         [navigation] { navigation->GoBack(); });
    // The pivot is the button's centre, so x is a 40 unit margin plus half the 170 diameter.
    kit::Place(*back, {0, 0.5f}, {0.5f, 0.5f}, {40 + 85, BAR_CENTRE_Y}, {170, 170});
}

void AddThemeButton(engine::World& world, const MenuFrame& frame, MainMenu* menu, float fromRight) {
    MenuNavigation* navigation = frame.navigation;
    std::function<void()> open = [navigation] { navigation->ShowThemeManager(); };
    if (menu) open = [menu] { menu->ShowThemeManager(); };
    engine::ui::Button* theme = kit::RoundButton(world, "Theme", &frame.navBar->object(), 170,
                                                 "UI.Icon.Theme", std::move(open));
    // Mirrors the back button from the right edge: fromRight 0 puts the centre 125 units in,
    // fromRight 200 puts it 325 in.
    kit::Place(*theme, {1, 0.5f}, {0.5f, 0.5f}, {-(40 + 85 + fromRight), BAR_CENTRE_Y}, {170, 170});
}

engine::ui::Image* Backdrop(engine::World& world, engine::Object* parent) {
    engine::ui::Image* backdrop = kit::Picture(world, "Backdrop", parent, {1440, 2560},
                                               "Background.Menu", Theme::ATLAS_TRACK_OTHER);
    backdrop->rectTransform().Stretch();
    backdrop->object().AddComponent<themes::ScaleBackgroundForTheme>()->isMenu = true;
    return backdrop;
}

engine::ui::Label* Counter(engine::World& world, const std::string& name, engine::Object* parent,
                           Vec2 size, const std::string& icon) {
    // For a size of 300 x 100 the pill is 250 x 80 and the icon 105 wide, centred on the pill's
    // left end. Half of it, 52.5 units, sticks out, and the count's left inset clears the other
    // half.
    engine::ui::Image* pill =
        kit::Panel(world, name, parent, {size.x - size.y * 0.5f, size.y * 0.8f}, "UI.Counter");
    engine::Object* o = &pill->object();
    // The icon overhangs the pill's left end, as a coin laid on a label.
    float iconSize = size.y * 1.05f;
    engine::ui::Image* picture = kit::Picture(world, "Icon", o, {iconSize, iconSize}, icon);
    kit::Place(*picture, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {iconSize, iconSize});
    engine::ui::Label* count =
        kit::Text(world, "Count", o, {}, "x 0", size.y * 0.46f, kit::Look::OnColor);
    count->rectTransform().Stretch(iconSize * 0.5f, 0, size.y * 0.2f, 0);
    count->object().AddComponent<presentation::FitText>();
    return count;
}

engine::Object* Medal(engine::World& world, const std::string& name, engine::Object* parent,
                      float size) {
    engine::ui::RectTransform* rect = engine::ui::CreateUiObject(world, name, parent, {size, size});
    engine::Object* o = &rect->object();
    auto* display = o->AddComponent<presentation::MedalDisplay>();
    const char* sprites[3] = {"UI.Icon.Medal.Bronze", "UI.Icon.Medal.Silver", "UI.Icon.Medal.Gold"};
    // Must stay in the same order as the sprites, since one index picks both.
    engine::WeakRef<engine::Object>* slots[3] = {&display->bronze, &display->silver,
                                                 &display->gold};
    for (int i = 0; i < 3; ++i) {
        engine::ui::Image* icon = kit::Picture(world, sprites[i], o, {size, size}, sprites[i]);
        icon->rectTransform().Stretch();
        icon->object().SetActive(false);
        *slots[i] = icon->object().Ref();
    }
    return o;
}

}  // namespace menus
