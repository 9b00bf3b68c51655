#pragma once

#include <functional>
#include <string>

#include "engine/core/vec.h"
#include "engine/ui/label.h"

namespace engine {
class Object;
class World;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class RectTransform;
}  // namespace engine::ui

// Builders for the menu screens: every picture comes from the current theme's UI atlas and
// every text takes one of the theme's looks, so a theme switch restyles the whole screen.
// Sizes and positions are reference-canvas units (1440 x 2560, y up).
namespace menus::kit {

using engine::Vec2;

// How a text reads against what is behind it.
enum class Look {
    Title,    // the theme's title gradient and outline (headings on the backdrop)
    OnPanel,  // the first text look: dark ink on light panels, frost on dark ones
    OnColor,  // light outlined captions: on buttons, ribbons, counters and the backdrop
};

// Anchors, pivot, position and size in one go (anchorMin = anchorMax = anchor).
void Place(engine::ui::RectTransform& rect, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size);
// Fills the parent, inset by the margins.
void Fill(engine::ui::RectTransform& rect, float left = 0, float bottom = 0, float right = 0,
          float top = 0);

// An image of a UI-atlas sprite that follows the theme; sliced by the sprite's borders when
// asked. Touches pass through it unless it is made a target.
engine::ui::Image* Picture(engine::World& world, const std::string& name, engine::Object* parent,
                           Vec2 size, const std::string& sprite, bool sliced = false);
// The same from another atlas (backdrops).
engine::ui::Image* PictureFrom(engine::World& world, const std::string& name,
                               engine::Object* parent, Vec2 size, int atlas,
                               const std::string& sprite);
// A text in one of the theme's looks (one line unless wrapping is asked for).
engine::ui::Label* Text(engine::World& world, const std::string& name, engine::Object* parent,
                        Vec2 size, const std::string& text, float fontSize, Look look,
                        engine::ui::TextAnchor alignment = engine::ui::TextAnchor::MiddleCenter,
                        bool wrap = false);

// What a button looks like: its sprite family ("UI.Button.Medium" with ".Pressed" and
// ".Disabled" when the atlas has them), an optional icon and a caption.
struct ButtonStyle {
    std::string sprite = "UI.Button.Medium";
    bool hasPressed = true;
    bool hasDisabled = true;
    bool sliced = true;
    std::string icon;  // UI atlas sprite drawn on the button; empty for none
    float iconSize = 110.0f;
    Vec2 iconOffset{0.0f, 0.0f};
    float fontSize = 72.0f;
    Look look = Look::OnColor;
    Vec2 textInset{0.0f, 0.0f};  // caption room taken on the left (icon) and right
};
// A button wired to `onClick` (which should play the click itself: the operations bound to
// menu buttons do). Caption may be empty.
engine::ui::Button* MakeButton(engine::World& world, const std::string& name,
                               engine::Object* parent, Vec2 size, const std::string& caption,
                               const ButtonStyle& style, std::function<void()> onClick);
// A round button with an icon.
engine::ui::Button* RoundButton(engine::World& world, const std::string& name,
                                engine::Object* parent, float diameter, const std::string& icon,
                                std::function<void()> onClick);

// A pill with an icon at its left end and a count ("x 1,250"); returns the count's label.
engine::ui::Label* Counter(engine::World& world, const std::string& name, engine::Object* parent,
                           Vec2 size, const std::string& icon);

// The theme's menu backdrop filling the parent, grown by the theme's menu factor.
engine::ui::Image* Backdrop(engine::World& world, engine::Object* parent);

// A medal display of three icon objects (hidden until a medal is shown); returns its object.
engine::Object* Medal(engine::World& world, const std::string& name, engine::Object* parent,
                      float size);

}  // namespace menus::kit
