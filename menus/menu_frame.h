#pragma once

#include <string>

#include "engine/core/vec.h"

namespace engine {
class Object;
class World;
}  // namespace engine
namespace engine::ui {
class Canvas;
class Image;
class Label;
class RectTransform;
}  // namespace engine::ui

namespace menus {

class MainMenu;
class MenuNavigation;

// The parts every menu screen shares, built in this order: the application object, the main
// camera, the screen canvas with the theme's backdrop, the top spacer, the navigation bar
// (in its container) and the content area below it, plus the MenuNavigation that lays them
// out when the scene starts.
struct MenuFrame {
    engine::ui::Canvas* canvas = nullptr;
    engine::Object* root = nullptr;  // the canvas object: the whole screen
    engine::ui::RectTransform* topSpacer = nullptr;
    engine::ui::RectTransform* navBarContainer = nullptr;
    engine::ui::RectTransform* navBar = nullptr;  // the bar's picture; its children sit on it
    // Stretches from `bottomReserve` above the screen's bottom to below the bar.
    engine::ui::RectTransform* contentSpacer = nullptr;
    MenuNavigation* navigation = nullptr;
};

struct MenuFrameOptions {
    bool showNavBar = true;
    std::string previousMenuScene;
    float navBarHeight = 250.0f;
    // Canvas units kept free at the bottom of the screen (a bottom bar).
    float bottomReserve = 0.0f;
};

MenuFrame BuildMenuFrame(engine::World& world, const MenuFrameOptions& options);

// The screen parts of a frame, built under `root` (an element filling the screen): the
// theme's backdrop, the top spacer, the content area and the bar in its container; sets
// `root` and those rectangles of `frame`. A full-screen window over a menu (the theme
// manager) builds its own with it and lays them out itself.
void BuildScreenParts(engine::World& world, engine::Object* root, const MenuFrameOptions& options,
                      MenuFrame& frame);

// A screen-wide bar at the bottom of the frame, lifted clear of the bottom safe area.
engine::ui::RectTransform* BuildBottomBar(engine::World& world, const MenuFrame& frame,
                                          float height);

// A title in the middle of the navigation bar.
void AddBarTitle(engine::World& world, const MenuFrame& frame, const std::string& title);

// The bar's back button (left end), leading to the frame's previous menu.
void AddBackButton(engine::World& world, const MenuFrame& frame);

// The bar's theme button (right end, or `fromRight` further in): opens the theme manager
// window. A screen with coin counts passes its menu, which refreshes them when the window
// closes; without one the bar's navigation is told.
void AddThemeButton(engine::World& world, const MenuFrame& frame, MainMenu* menu = nullptr,
                    float fromRight = 0.0f);

// Vertical position of a child centred in the bar (its picture has a lit lower lip).
inline constexpr float BAR_CENTRE_Y = 12.0f;

// Parts the menu screens (and the theme manager window, which looks like them) build beyond
// the shared UI kit (presentation/ui_kit.h), in reference-canvas units:

// The theme's menu backdrop filling the parent, grown by the theme's menu factor.
engine::ui::Image* Backdrop(engine::World& world, engine::Object* parent);

// A pill with an icon at its left end and a count ("x 1,250") that shrinks to fit; returns
// the count's label (the pill is its parent).
engine::ui::Label* Counter(engine::World& world, const std::string& name, engine::Object* parent,
                           engine::Vec2 size, const std::string& icon);

// A medal display of three icon objects (hidden until a medal is shown); returns its object.
engine::Object* Medal(engine::World& world, const std::string& name, engine::Object* parent,
                      float size);

}  // namespace menus
